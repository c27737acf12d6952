// A street lamp: four torches around the head of a post.
legend
g default:dirt_with_grass
# default:cobble
c walls:cobble
f default:fence_wood
J default:junglewood
_ stairs:slab_default_wood
> default:torch_wall param2=2
< default:torch_wall param2=3
v default:torch_wall param2=4
^ default:torch_wall param2=5

layer
g#g
###
g#g

layer
...
.c.
...

layer times=2
...
.f.
...

layer
.v.
>J<
.^.

layer
...
._.
...
