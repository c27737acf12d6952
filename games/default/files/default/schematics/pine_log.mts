// A fallen trunk.
legend
T default:pine_tree param2=12
t default:pine_tree param2=12 chance=0.6

layer
.....

layer
tTTTt
