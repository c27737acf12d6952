// Reeds on a mound that rises out of shallow water.
legend
D default:dirt force
R default:sugarcane
r default:sugarcane chance=0.5

layer
.

layer
D

layer times=2
R

layer
r
