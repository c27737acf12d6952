// A fallen trunk.
legend
T default:tree param2=12
t default:tree param2=12 chance=0.6

layer
....

layer
tTTt
