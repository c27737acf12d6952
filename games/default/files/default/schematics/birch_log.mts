// A fallen trunk.
legend
T default:birch_tree param2=12
t default:birch_tree param2=12 chance=0.6

layer
tTTTt
