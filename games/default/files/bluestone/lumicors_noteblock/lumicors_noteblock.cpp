/*
 * Registers a block that plays a sound when a circuit signal switches it on or a player punches
 * it. The note lives in the node's param2: a punch stores the next one there and the signal
 * handler reads it back. Both ways lead through noteblock_play, which looks up the node below and
 * lets sound_of turn that and the note into a sound name.
 */
#include "games/default/files/bluestone/lumicors_noteblock/lumicors_noteblock.h"

#include "games/default/files/default/sounds.h"

namespace loam {
namespace {

constexpr const char* noteblock = "lumicors_noteblock:noteblock";

/// By `param2`.
constexpr std::string_view notes[] = {"csharp", "d",      "dsharp", "e",      "f", "fsharp",
                                      "g",      "gsharp", "a",      "asharp", "b", "c"};

struct Percussion {
  std::string_view node_below, sound;
};

constexpr Percussion percussions[] = {
    {"default:glass", "lumicors_noteblock_hihat"}, {"default:stone", "lumicors_noteblock_kick"},
    {"default:lava_source", "fire_fire"},          {"default:chest", "lumicors_noteblock_snare"},
    {"default:tree", "lumicors_noteblock_crash"},  {"default:wood", "lumicors_noteblock_litecrash"},
    {"default:coalblock", "tnt_explode"},
};

// The percussion table is searched first, so over one of its nodes the note makes no difference,
// not even one out of range. Otherwise the name is put together: note 3 above default:steelblock
// gives lumicors_noteblock_e2, and above a node with no entry lumicors_noteblock_e. No name comes
// back for a note outside 0 to 11.
std::optional<std::string> sound_of(int note, std::string_view node_below) {
  for (const Percussion& percussion : percussions) {
    if (percussion.node_below == node_below) return std::string(percussion.sound);
  }
  if (note < 0 || note >= std::ssize(notes)) return std::nullopt;
  return cat("lumicors_noteblock_", notes[note], node_below == "default:steelblock" ? "2" : "");
}

}  // namespace

NoteBlock::NoteBlock(Builtin& builtin, Lumicor& lumicor) : Services(builtin) {
  const Effector effector{
      .action_on = [this](const Signal& signal) { noteblock_play(signal.pos, signal.node.param2); }};
  builtin.register_node(noteblock,
                        {
                            .description = "Noteblock",
                            .groups = {{"snappy", 2}, {"choppy", 2}, {"oddly_breakable_by_hand", 2}},
                            .stack_max = 1,
                            .tiles = {"lumicors_noteblock.png"},
                            .is_ground_content = false,
                            .sounds = node_sound_wood_defaults(),
                            .on_punch = [this](const NodePunch& punch) { retune(punch.pos, punch.node); },
                            .on_blast = lumicor.blast_handler(),
                            .extensions = {CircuitRole{.effector = effector}},
                        });
  const std::vector<std::string> wood(3, "group:wood");
  recipes.add_shaped({noteblock, {wood, {"default:steel_ingot", wire_item, "default:steel_ingot"}, wood}});
}

void NoteBlock::noteblock_play(NodePos pos, int note) {
  if (const auto sound = sound_of(note, map.name_at(pos.below()))) {
    effects.play_sound(*sound, {.pos = pos.centre()});
  } else {
    log.error("[lumicors_noteblock] No soundname found, test param2");
  }
}

void NoteBlock::retune(NodePos pos, Node node) {
  // The remainder wraps the last note, 11, to 0 and also brings a larger param2 back into range.
  const int note = (node.param2 + 1) % std::size(notes);
  noteblock_play(pos, note);
  map.set(pos, noteblock, note);
}

}  // namespace loam
