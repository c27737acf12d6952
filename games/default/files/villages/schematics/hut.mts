// A cottage with a bed, a hearth and a chest. Its cobble becomes the hut's own wall material.
legend
g default:dirt_with_grass
: default:gravel
w default:wood
# default:cobble
T default:tree
D doors:door_wood_a
- xpanes:pane_flat
| xpanes:pane_flat param2=1
v stairs:stair_default_wood
^ stairs:stair_default_wood param2=2
_ stairs:slab_default_wood
B beds:bed
C default:chest param2=1
F default:furnace param2=1
t kesh_furniture:default_wood_small_table
i default:torch_wall param2=4

layer
ggg:ggg
###w###
#wwwww#
#wwwww#
#wwwww#
#######
ggggggg

layer
.......
T##D##T
#....C#
#B....#
#..t.F#
T#####T
.......

layer
.......
T-#.#-T
#.....#
|.....|
#.....#
T-#-#-T
.......

layer
vvvvvvv
T#####T
#.....#
#.....#
#..i..#
T#####T
^^^^^^^

layer
.......
vvvvvvv
#.....#
#.....#
#.....#
^^^^^^^
.......

layer
.......
.......
vvvvvvv
wwwwwww
^^^^^^^
.......
.......

layer
.......
.......
.......
_______
.......
.......
.......
