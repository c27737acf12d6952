// A basin under a roof on four posts.
legend
# default:cobble
m default:mossycobble
~ default:water_source
f default:fence_wood
w default:wood
_ stairs:slab_default_wood
i default:torch_ceiling

layer
#m###
#mmm#
mmmm#
#mmmm
##m##

layer
##m##
#~~~#
#~~~m
m~~~#
#####

layer
f...f
.....
.....
.....
f...f

layer
f...f
.....
..i..
.....
f...f

layer
_____
_www_
_www_
_www_
_____

layer
.....
.....
.._..
.....
.....
