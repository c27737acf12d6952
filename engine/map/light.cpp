/*
 * Keeps the light right as nodes change, in two separate banks: day, with the sun, and night,
 * without it. Changed cells gather in `changed_` until update() runs. For each bank, darken()
 * first removes light that may have depended on them and queues the cells from which it can
 * return, then brighten() spreads light from those queues.
 */
#include "engine/map/light.h"

#include <cmath>

namespace loam {
namespace {

constexpr double night_share_of_sun = 0.15;
/// In hours from midnight, either way.
constexpr double twilight_start = 4.5, twilight_end = 6.5;
/// Bounds the memory that a large fill takes.
constexpr std::size_t most_changes_put_off = 1 << 17;

}  // namespace

int light_at_time(Node node, double time_of_day) {
  // Rounding picks the nearest midnight, so 0.9 is 2.4 hours away. At 0.25 it is 6 hours, `risen`
  // is 0.75 and the share is 0.7875; a node with 15 by day and 0 by night then shows 11.
  const double hours_from_midnight = 24 * std::abs(time_of_day - std::round(time_of_day));
  const double risen = (hours_from_midnight - twilight_start) / (twilight_end - twilight_start);
  const int by_day = node.light & 15, by_night = node.light >> 4;
  if (risen >= 1) return by_day;
  const double share = risen > 0 ? std::lerp(night_share_of_sun, 1.0, risen) : night_share_of_sun;
  return by_night + static_cast<int>((by_day - by_night) * share);
}

// Compares what the light depends on, so exchanging one such node for another leaves the light as
// it was.
bool Light::treats_alike(ContentId a, ContentId b) const {
  const NodeTraits first = types_.traits(a), second = types_.traits(b);
  return is_clear(first) == is_clear(second) && first.sunlight_propagates == second.sunlight_propagates &&
         first.light_source == second.light_source;
}

void Light::node_changed(MapCell cell) {
  // The cell holds a bare pointer to its block, so update() has to run before that block is freed.
  changed_.push_back(cell);
  if (changed_.size() >= most_changes_put_off) update();
}

void Light::neighbour_deleted(Block& block, BlockSide side) {
  if (side == side_up) {
    BlockColumns sky;
    // With the block above gone, its light can no longer be read, so the sky is judged by what
    // still reaches the top layer. It is set before is_right() runs, because own_level() reads it.
    for (int n = 0; n < block_area; ++n) sky[n] = level(block[face_cell(side_up, n)], day) >= light_sun - 1;
    block.set_sky(sky);
    store_.mark_changed(block);
  }
  for (int n = 0; n < block_area; ++n) {
    const MapCell cell{&block, face_cell(side, n)};
    if (!is_right(cell)) changed_.push_back(cell);
  }
}

void Light::repair(Block& block) {
  for (int index = 0; index < block_volume; ++index) {
    if (!is_right({&block, index})) changed_.push_back({&block, index});
  }
  settle();
}

void Light::update() {
  for (const Bank bank : {day, night}) {
    darken(bank);
    brighten(bank);
  }
  // Both banks start from the same cells, so the list is cleared after the second.
  changed_.clear();
}

// Puts out all the light that may have come through the changed cells, and notes where light is left to flow
// back in from.
void Light::darken(Bank bank) {
  const auto put_out = [&](MapCell cell, int old_level) {
    if (old_level > 0) set_level(cell, bank, 0);
    faded_.push_back({cell, old_level});
  };
  for (const MapCell cell : changed_) put_out(cell, level(cell.node(), bank));
  for (std::size_t next = 0; next < faded_.size(); ++next) {
    // Copied, not referenced: put_out() appends to `faded_` during the loop and may move its
    // contents.
    const auto [cell, old_level] = faded_[next];
    // A cell that was dark took no light from its neighbours. If it is clear now, theirs may flow
    // in; if not, there is nothing to do.
    if (old_level == 0 && !is_clear(types_.traits(cell.node().id))) continue;
    for (const BlockSide side : all_sides) {
      const MapCell neighbour = store_.beside(cell, side);
      const int there = level(neighbour.node(), bank);
      if (there == 0) continue;
      // A dimmer neighbour may have been lit from here: beside an old 10, a 9 goes out, while a 10
      // or 12 has another source and shines back. Sun falls without loss, so an equal level
      // straight below goes out too.
      if (there < old_level || (old_level == light_sun && side == side_down)) {
        put_out(neighbour, there);
      } else {
        shine_from(neighbour, bank);
      }
    }
  }
  // Waits until the flood has ended, since it also puts out glowing cells that were dimmer than
  // the light passing over them.
  for (const Faded& faded : faded_) {
    if (const int own = own_level(faded.cell, bank); own > 0) {
      set_level(faded.cell, bank, own);
      shine_from(faded.cell, bank);
    }
  }
  faded_.clear();
}

// The brightest go first, so that no cell is lit twice.
void Light::brighten(Bank bank) {
  for (int shine = light_sun; shine >= 0; --shine) {
    std::vector<MapCell>& cells = shining_[bank][shine];
    while (shine > 1 && !cells.empty()) {
      // Taken by value and popped first, because falling sun is added to this same list.
      const MapCell cell = cells.back();
      cells.pop_back();
      // The cell was put out or made brighter after it was queued, so this entry is out of date.
      if (level(cell.node(), bank) != shine) continue;
#pragma GCC unroll 6
      for (const BlockSide side : all_sides) {
        const MapCell neighbour = store_.beside(cell, side);
        if (!neighbour) continue;
        const Node node = neighbour.node();
        const int arriving = passed_on(shine, side, types_.traits(node.id));
        if (arriving <= level(node, bank)) continue;
        set_level(neighbour, bank, arriving);
        shining_[bank][arriving].push_back(neighbour);
      }
    }
    cells.clear();
  }
}

void Light::set_level(MapCell cell, Bank bank, int level) {
  // Keeps the four bits of the other bank: night 9 over day 5 gives 9 * 16 + 5 = 149.
  const int other_bank = cell.node().light & (bank == day ? 0xf0 : 0x0f);
  cell.block->set_light(cell.index, other_bank | level << 4 * bank);
  store_.mark_changed(*cell.block);
}

// What the cell has without any neighbour: its own glow, or the sun at the top of the existing land.
int Light::own_level(MapCell cell, Bank bank) {
  const NodeTraits traits = types_.traits(cell.node().id);
  // The sky counts only while no block lies above; otherwise that block's own light decides.
  const bool under_sky = bank == day && lies_on_face(cell.index, side_up) &&
                         cell.block->sky()[cell.index % block_area] && !store_.beside(*cell.block, side_up);
  return std::max<int>(traits.light_source, under_sky ? passed_on(light_sun, side_down, traits) : 0);
}

bool Light::is_right(MapCell cell) {
  const NodeTraits traits = types_.traits(cell.node().id);
  int by_day = own_level(cell, day), by_night = own_level(cell, night);
  if (is_clear(traits)) {
    for (const BlockSide side : all_sides) {
      const Node neighbour = store_.beside(cell, side).node();
      // Light travels from the neighbour to the cell, hence the opposite side: from the one above
      // it comes down, the way in which sun keeps its strength.
      by_day = std::max(by_day, passed_on(level(neighbour, day), opposite(side), traits));
      by_night = std::max(by_night, passed_on(level(neighbour, night), opposite(side), traits));
    }
  }
  return level(cell.node(), day) == by_day && level(cell.node(), night) == by_night;
}

}  // namespace loam
