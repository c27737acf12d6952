// The light of new land. Whole columns and blocks are filled in directly; only where light turns a corner is
// it spread from cell to cell.
#include "engine/map/light.h"

namespace loam {

// Each block must come after the one above it, since pour_sun() reads the light at the bottom of
// that block. Borders are compared in a second pass, when all the new blocks have their direct
// light, and update() then spreads what was queued.
void Light::light_new_blocks(std::span<Block* const> blocks) {
  for (Block* block : blocks) {
    pour_sun(*block);
    kindle_sources(*block);
  }
  for (Block* block : blocks) {
    for (const BlockSide side : all_sides) exchange_across(*block, side);
    withdraw_assumed_sun(*block);
  }
  update();
}

BlockColumns Light::sun_entering(Block& block) {
  const Block* above = store_.beside(block, side_up);
  if (!above) return block.sky();
  BlockColumns sun;
  // A uniform block has one light throughout, so either all columns get sun or none do.
  if (above->is_uniform()) return level((*above)[0], day) == light_sun ? ~sun : sun;
  for (int column = 0; column < block_area; ++column) sun[column] = level((*above)[column], day) == light_sun;
  return sun;
}

void Light::pour_sun(Block& block) {
  // Runs before kindle_sources(), as the light written here replaces both banks and would wipe out
  // a glow at night.
  const BlockColumns sun = sun_entering(block);
  if (sun.none()) return;
  if (sun.all() && !block.may_hold([&](ContentId id) { return !types_.traits(id).sunlight_propagates; })) {
    block.set_all_light(light_sun);
    return;
  }

  // The lowest layer that the sun reaches in each column.
  std::array<int, block_area> floors;
  // A column without sun keeps 16, one above the top layer. If the sun fills layers 15 down to 5,
  // eleven steps bring it to 5.
  floors.fill(block_size);
  for (int column = 0; column < block_area; ++column) {
    if (!sun[column]) continue;
    for (int index = face_cell(side_up, column); index >= 0; index -= block_area) {
      const int arriving = passed_on(light_sun, side_down, types_.traits(block[index].id));
      if (arriving > 0) block.set_light(index, arriving);
      if (arriving < light_sun) {
        // Dimmed light no longer falls as sun, so the cell is queued to spread like other light.
        if (arriving > 0) shine_from({&block, index}, day);
        break;
      }
      --floors[column];
    }
  }

  for (int column = 0; column < block_area; ++column) {
    for (const BlockSide side : level_sides) {
      if (lies_on_face(column, side)) continue;
      const int next_column = store_.beside({&block, column}, side).index;
      // These are the layers where this column has full sun and the next has not: with floors 5
      // and 9, layers 5 to 8. Sunlit cells beside sunlit cells have nothing to give, and queueing
      // them would be wasted work. Columns across the block's border are left to
      // exchange_across().
      for (int layer = floors[column]; layer < floors[next_column]; ++layer) {
        const bool has_shade_beside = is_clear(types_.traits(block[layer * block_area + next_column].id));
        if (has_shade_beside) shine_from({&block, layer * block_area + column}, day);
      }
    }
  }
}

void Light::kindle_sources(Block& block) {
  if (!block.may_hold([&](ContentId id) { return types_.traits(id).light_source > 0; })) return;
  const auto kindled = [&](Node node) {
    const int glow = types_.traits(node.id).light_source;
    // Night goes in the upper four bits and day in the lower. A glow of 14 where daylight is 3
    // gives 14 for both; brighter daylight is kept.
    return glow << 4 | std::max(glow, level(node, day));
  };
  // Inside a uniform block no cell can brighten another, so nothing is queued. exchange_across()
  // deals with its borders.
  if (block.is_uniform()) return block.set_all_light(kindled(block[0]));
  for (int index = 0; index < block_volume; ++index) {
    if (types_.traits(block[index].id).light_source == 0) continue;
    block.set_light(index, kindled(block[index]));
    for (const Bank bank : {day, night}) shine_from({&block, index}, bank);
  }
}

void Light::exchange_across(Block& block, BlockSide side) {
  const auto takes_part = [&](ContentId id) {
    return is_clear(types_.traits(id)) || types_.traits(id).light_source;
  };
  // A block that is opaque and dark throughout neither gives nor takes light.
  if (!block.may_hold(takes_part)) return;
  Block* other = store_.beside(block, side);
  if (!other || (block.is_uniform() && other->is_uniform() && block[0].light == (*other)[0].light)) return;

  const auto offer = [&](MapCell from, BlockSide towards, Node to) {
    for (const Bank bank : {day, night}) {
      const int arriving = passed_on(level(from.node(), bank), towards, types_.traits(to.id));
      // Nothing is written here. The giving cell is queued, and brighten() sets the level in the
      // receiving one.
      if (arriving > level(to, bank)) shine_from(from, bank);
    }
  };
  for (int n = 0; n < block_area; ++n) {
    const MapCell here{&block, face_cell(side, n)}, there{other, index_across(here.index, side)};
    if (here.node().light == there.node().light) continue;
    // Light may flow either way, as the other block can be older land with light of its own.
    offer(here, side, there.node());
    offer(there, opposite(side), here.node());
  }
}

// Until now the block below could only guess where the sun comes through.
void Light::withdraw_assumed_sun(Block& block) {
  Block* below = store_.beside(block, side_down);
  if (!below) return;
  const BlockColumns assumed = below->sky();
  if (assumed.none()) return;
  for (int column = 0; column < block_area; ++column) {
    if (assumed[column] && level(block[column], day) < light_sun) {
      // darken() puts out this cell and the sun below it. It will not be relit from the sky,
      // because own_level() ignores the sky once a block lies above. Added directly, since
      // node_changed() could start an update halfway through the pass.
      changed_.push_back({below, face_cell(side_up, column)});
    }
  }
}

}  // namespace loam
