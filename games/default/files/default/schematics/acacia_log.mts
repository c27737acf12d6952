// A fallen trunk.
legend
T default:acacia_tree param2=12
t default:acacia_tree param2=12 chance=0.6

layer
....

layer
tTTt
