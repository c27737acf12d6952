// An apple tree: a short trunk and a round crown. Its trunk reaches into the ground.
legend
T default:tree force
B default:tree
L default:leaves
l default:leaves chance=0.6
a default:apple chance=0.25

layer times=5
.......
.......
.......
...T...
.......
.......
.......

layer
..lLl..
.lLaLl.
lLLLLLl
LaLTLaL
lLLLLLl
.lLaLl.
..lLl..

layer
.lLLLl.
lLLLLLl
LLBLLLL
LLLTBLL
LLLBLLL
lLLLLLl
.lLLLl.

layer
.......
..lLl..
.lLLLl.
.LLLLL.
.lLLLl.
..lLl..
.......

layer
.......
.......
..lLl..
..LLL..
..lLl..
.......
.......
