// A fallen trunk.
legend
T default:jungletree param2=12
t default:jungletree param2=12 chance=0.6

layer
.....

layer
tTTTt
