// The town hall: a double door, a council table, a library and the village's store, under a steep roof.
legend
g default:dirt_with_grass
: default:gravel
# default:cobble
S default:stonebrick
w default:wood
J default:junglewood
T default:tree
r wool:red
D doors:door_wood_a
E doors:door_wood_b
- xpanes:pane_flat
| xpanes:pane_flat param2=1
/ stairs:stair_default_junglewood param2=1
\ stairs:stair_default_junglewood param2=3
B default:bookshelf
C default:chest
F default:furnace param2=3
t kesh_furniture:default_wood_table
[ kesh_furniture:default_wood_chair param2=3
] kesh_furniture:default_wood_chair param2=1
v default:torch_wall param2=4
> default:torch_wall param2=2
< default:torch_wall param2=3

layer
gggg::gggg
g########g
g#wwrrww#g
g#wwrrww#g
g#wwrrww#g
g#wwrrww#g
g#wwrrww#g
g#wwrrww#g
g#wwwwww#g
g########g
gggggggggg

layer
..........
.TSSDESST.
.SF.....S.
.S......S.
.S.[tt].S.
.T.[tt].T.
.S......S.
.S......S.
.SBBCCBBS.
.TSSSSSST.
..........

layer
...v..v...
.T-w..w-T.
.w......w.
.|......|.
.|......|.
.T<....>T.
.|......|.
.|......|.
.wBB..BBw.
.Tww--wwT.
..........

layer
..........
.T-wwww-T.
.w......w.
.|......|.
.|......|.
.T......T.
.|......|.
.|......|.
.w.v..v.w.
.Tww--wwT.
..........

layer
/........\
/TJJJJJJT\
/J......J\
/J......J\
/J......J\
/TJJJJJJT\
/J......J\
/J......J\
/J......J\
/TJJJJJJT\
/........\

layer
./......\.
./wwwwww\.
./......\.
./......\.
./......\.
./......\.
./......\.
./......\.
./......\.
./wwwwww\.
./......\.

layer
../....\..
../w--w\..
../....\..
../....\..
../....\..
../....\..
../....\..
../....\..
../....\..
../w--w\..
../....\..

layer
.../..\...
.../ww\...
.../..\...
.../..\...
.../..\...
.../..\...
.../..\...
.../..\...
.../..\...
.../ww\...
.../..\...

layer
..../\....
..../\....
..../\....
..../\....
..../\....
..../\....
..../\....
..../\....
..../\....
..../\....
..../\....
