// A smithy: an open forge with two furnaces under a chimney, and a store room beside it.
legend
: default:gravel
# default:cobble
S default:stonebrick
w default:wood
T default:tree
f default:fence_wood
D doors:door_wood_a
- xpanes:bar_flat
| xpanes:pane_flat param2=1
F default:furnace
C default:chest
K stairs:slab_default_steelblock
_ stairs:slab_default_cobble
c walls:cobble
i default:torch_wall param2=4

layer
:::::::
#######
#######
#ww####
#ww####
#ww####
#######

layer
.......
f.....f
TDwT...
w..w..K
w..w...
w.CwFF#
TwwT###

layer
.......
f.....f
T.wT...
|..w...
|..w...
wi.w###
Tw-T###

layer
.......
f.....f
TwwT...
w..w...
w..w.i.
w..w###
TwwT###

layer
_______
_#####_
_#####_
_#####_
_#####_
_###SS_
_______

layer
.......
.......
.......
.......
.......
....SS.
.......

layer
.......
.......
.......
.......
.......
....cc.
.......
