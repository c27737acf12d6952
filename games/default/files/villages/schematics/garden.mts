// A fenced bed of ripe wheat around a water hole.
legend
g default:dirt_with_grass
: default:gravel
s farming:soil_wet
~ default:water_source
f default:fence_wood
G doors:gate_wood_closed
W farming:wheat_8 param2=3
L flowers:waterlily
r flowers:rose
y flowers:dandelion_yellow
i default:torch param2=1

layer
ggg:ggg
ggs:sgg
gsssssg
gss~ssg
gsssssg
gsssssg
ggggggg

layer
fffGfff
frW.Wyf
fWWWWWf
fWWLWWf
fWWWWWf
fWWWWWf
fffffff

layer
i.....i
.......
.......
.......
.......
.......
i.....i
