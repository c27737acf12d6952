/*
 * Keeps one column of strata for each x and z of a box, and answers from them how deep a place is
 * buried, what fills an area and where dust settles. The columns are stored x fastest, the order
 * in which `column` looks them up. Filling comes first and dust after the decorations, as it
 * settles on what it finds.
 */
#include "engine/mapgen/land.h"

#include <algorithm>

namespace loam {
namespace {

/// Frays the borders between biomes, by up to this much heat and humidity.
constexpr double climate_jitter = 0.6;

Relief frayed(Relief relief, NodePos pos) {
  const std::uint32_t bits = white_noise({pos.x, 0, pos.z}, 0);
  // Takes 8 bits for each value: 0 gives -0.6 and 255 gives 0.6. The height is left out of the
  // noise, so chunks above one another agree.
  const auto jitter = [bits](int shift) { return ((bits >> shift & 0xff) / 127.5 - 1) * climate_jitter; };
  relief.heat += jitter(0);
  relief.humidity += jitter(8);
  return relief;
}

}  // namespace

Land::Land(const ReliefMap& relief, const Biomes& biomes) : box_(relief.box()) {
  columns_.reserve(box_.size().x * box_.size().z);
  for_each_column(
      box_, [&](NodePos pos) { columns_.push_back(biomes.column(frayed(relief.at(pos.x, pos.z), pos))); });
}

bool Land::buries(const Box& box, int cover) const {
  bool buried = true;
  // With a cover of 6 and a box whose top is at -46, ground at -40 is just enough.
  for_each_column(box, [&](NodePos pos) { buried &= column(pos).ground() >= box.max.y + cover; });
  return buried;
}

void Land::fill(VoxelArea& area) const {
  const Box box = area.box();
  const std::ptrdiff_t stride = area.y_stride();
  for_each_column(box, [&](NodePos foot) {
    Node* const nodes = &area[foot];
    int top = box.max.y - box.min.y;
    for (const LandColumn::Stratum stratum : column(foot).strata()) {
      // Strata must come from the top down, as `top` carries on from one to the next. In an area
      // 16 high, a stratum with its bottom at 20 writes nothing, and one ending at 10 fills 15 to
      // 10.
      const int bottom = std::max(stratum.bottom - box.min.y, 0);
      for (const Node node{stratum.id}; top >= bottom; --top) nodes[top * stride] = node;
    }
  });
}

void Land::sprinkle_dust(VoxelArea& area, const ItemTypes& types) const {
  const Box box = area.box();
  for_each_column(box, [&](NodePos foot) {
    const LandColumn& here = column(foot);
    if (here.biome().dust == ContentId::air) return;
    NodePos free{foot.x, box.max.y + 1, foot.z};
    const int lowest = std::max(box.min.y, here.surface() + 1);
    while (free.y > lowest && area[free.below()].is_air()) --free.y;
    // The top node is taken or the surface lies higher, so there is no room for dust in this area.
    if (free.y > box.max.y) return;
    // At the area's lowest layer the support lies outside it, so the bare land answers.
    const ContentId support = free.y > box.min.y ? area[free.below()].id : here.at(free.y - 1);
    if (types.traits(support).solid_cube) area[free] = {here.biome().dust};
  });
}

}  // namespace loam
