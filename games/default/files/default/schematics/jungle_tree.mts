// A jungle tree: buttress roots, a tall trunk with side tufts and a flat crown. Its trunk reaches into the ground.
legend
T default:jungletree force
B default:jungletree
L default:jungleleaves
l default:jungleleaves chance=0.6
r default:jungletree chance=0.2

layer
.....
..B..
.BTB.
..B..
.....

layer
.....
..r..
.rTr.
..r..
.....

layer times=7
.....
.....
..T..
.....
.....

layer
ll...
lL...
..T..
.....
.....

layer
lLl..
LBL..
lLT..
.....
.....

layer
.....
.....
..T..
.....
.....

layer
.....
.....
..TLl
..LBL
..lLl

layer times=2
.....
.....
..T..
.....
.....

layer
lLLLl
LLBLL
LBTBL
LLBLL
lLLLl

layer
lLLLl
LLLLL
LLTLL
LLLLL
lLLLl

layer
..l..
.LLL.
lLLLl
.LLL.
..l..
