/*
 * Replaces host nodes in an area with ore, one cluster at a time. `place` narrows the area to the
 * rule's heights, draws how many clusters to make and where, and passes each to `shape_blob` or
 * `scatter`. Clusters may stick out of the bounds, and both shapers clip them.
 */
#include "engine/mapgen/ores.h"

#include "engine/mapgen/draws.h"

namespace loam {

OreRule::OreRule(const OreDef& def, const ItemTypes& types, std::uint64_t world_seed)
    : def_(def),
      ore_(types.node(def.ore)),
      hosts_(&types.node_set(def.hosts)),
      noise_(def.noise, world_seed) {}

void OreRule::place(VoxelArea& area, Random& random) const {
  Box bounds = area.box();
  bounds.min.y = std::max(bounds.min.y, def_.heights.min);
  bounds.max.y = std::min(bounds.max.y, def_.heights.max);

  const NodePos diagonal = NodePos{1, 1, 1} * (def_.cluster_size - 1);
  // A cluster of 3 starts one node before the drawn position and ends one after it.
  const NodePos to_middle = NodePos{1, 1, 1} * (def_.cluster_size / 2);
  // Divided as a fraction, so that a thin layer keeps its small share: 100 nodes at a scarcity of
  // 400 expect 0.25 clusters, not 0.
  const double clusters = static_cast<double>(bounds.volume()) / def_.scarcity;
  for (int left = draw_count(clusters, random); left > 0; --left) {
    const NodePos corner = draw_position(bounds, random) - to_middle;
    if (def_.kind == OreKind::blob) {
      shape_blob({corner, corner + diagonal}, bounds, area);
    } else {
      scatter({corner, corner + diagonal}, bounds, area, random);
    }
  }
}

void OreRule::scatter(const Box& cluster, const Box& bounds, VoxelArea& area, Random& random) const {
  // Each cell's chance is that of the ores left among the cells left, so the count comes out exact.
  const Box inside = cluster.intersection(bounds);
  const std::uint32_t seed = random.next();
  std::int64_t cells = inside.volume();
  int ores = def_.ores_per_cluster;
  for (const NodePos pos : inside) {
    // The product scales 32 random bits to a number from 0 to one less than the cells left. With 2
    // ores for 8 cells the first is picked at 2 in 8; if it is passed over, the next has 2 in 7.
    if ((white_noise(pos, seed) * cells--) >> 32 >= ores) continue;
    // A picked cell that is no host still uses up one of the ores.
    if (hosts_->contains(area[pos])) area[pos] = ore_;
    if (--ores == 0) return;
  }
}

void OreRule::shape_blob(const Box& cluster, const Box& bounds, VoxelArea& area) const {
  const Vec3 middle = (cluster.min + cluster.max).centre() / 2;
  const Box inside = cluster.intersection(bounds);
  const auto is_host = [&](NodePos pos) { return hosts_->contains(area[pos]); };
  bool has_host = false;
  for (const NodePos pos : inside) has_host = has_host || is_host(pos);
  if (!has_host) return;
  const std::vector<double> noise = noise_.at_each(inside);
  auto here = noise.begin();
  for (const NodePos pos : inside) {
    // Must advance for non-hosts too, or the values would slip out of step with the positions.
    const double value = *here++;
    if (!is_host(pos)) continue;
    const double remoteness = distance(pos.centre(), middle) / def_.cluster_size;
    if (value - remoteness > def_.noise_threshold) area[pos] = ore_;
  }
}

}  // namespace loam
