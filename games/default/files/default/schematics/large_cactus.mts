// A tall cactus with two arms.
legend
C default:cactus

layer
.....

layer times=2
..C..

layer
CCC..

layer
C.CCC

layer
C.C.C

layer
..C.C

layer
..C..
