// A pine under snow. The lowest layer is the soil, which stays.
legend
T default:pine_tree force
L default:pine_needles
l default:pine_needles chance=0.6
s default:snow

layer
.....
.....
.....
.....
.....

layer times=4
.....
.....
..T..
.....
.....

layer
.lLl.
lLLLl
LLTLL
lLLLl
.lLl.

layer
..s..
.lLl.
sLTLs
.lLl.
..s..

layer
.....
..s..
.sTs.
..s..
.....

layer
.lLl.
lLLLl
LLTLL
lLLLl
.lLl.

layer
..s..
.lLl.
sLTLs
.lLl.
..s..

layer
.....
..s..
.sTs.
..s..
.....

layer
.....
.lLl.
.LTL.
.lLl.
.....

layer
.....
..L..
.LTL.
..L..
.....

layer
.....
..s..
.sLs.
..s..
.....

layer
.....
.....
..L..
.....
.....

layer
.....
.....
..s..
.....
.....
