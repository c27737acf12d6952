// A birch: slender, with a tall, narrow crown. Its trunk reaches into the ground.
legend
T default:birch_tree force
L default:birch_leaves
l default:birch_leaves chance=0.6

layer times=5
.....
.....
..T..
.....
.....

layer
.....
..L..
.LTL.
..L..
.....

layer
.....
.lLl.
.LTL.
.lLl.
.....

layer times=2
.lLl.
lLLLl
LLTLL
lLLLl
.lLl.

layer times=2
.....
.lLl.
.LTL.
.lLl.
.....

layer
.....
..L..
.LLL.
..L..
.....

layer
.....
.....
..L..
.....
.....
