// A lily on water that is one node deep.
legend
L flowers:waterlily

layer times=2
.

layer
L
