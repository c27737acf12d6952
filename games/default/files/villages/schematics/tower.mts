// A watchtower: a ladder leads from the guard room to the battlements.
legend
g default:dirt_with_grass
: default:gravel
# default:cobble
S default:stonebrick
w default:wood
D doors:door_wood_a
- xpanes:bar_flat
| xpanes:bar_flat param2=1
H default:ladder_wood param2=4
C default:chest param2=1
< default:torch_wall param2=3
i default:torch param2=1

layer
ggg:ggg
g#####g
g#www#g
g#www#g
g#www#g
g#####g
ggggggg

layer
.......
.S#D#S.
.#...#.
.#..C#.
.#H..#.
.S###S.
.......

layer
.......
.S#.#S.
.#...#.
.#<..#.
.#H..#.
.S###S.
.......

layer times=2
.......
.S###S.
.#...#.
.#...#.
.#H..#.
.S###S.
.......

layer times=2
.......
.S#-#S.
.#...#.
.|...|.
.#H..#.
.S#-#S.
.......

layer
.......
.S###S.
.#...#.
.#<..#.
.#H..#.
.S###S.
.......

layer
.......
.SSSSS.
.S...S.
.S...S.
.SH..S.
.SSSSS.
.......

layer
SSSSSSS
SwwwwwS
SwwwwwS
SwwwwwS
SwHwwwS
SwwwwwS
SSSSSSS

layer
SSSSSSS
S.....S
S.....S
S.....S
S.....S
S.....S
SSSSSSS

layer
S.S.S.S
.......
S.....S
.......
S.....S
.......
S.S.S.S

layer
i.....i
.......
.......
.......
.......
.......
i.....i
