/*
 * Turns the changeable state of a mob into text and back. each_saved_field lists the fields once;
 * snapshot runs it with a FieldWriter and load with a FieldReader, so both directions share names,
 * words and limits. The two classes must therefore accept the same calls. Fields that are missing
 * or unreadable mostly keep the value they have, so a mob needs its definition's values before
 * load is called.
 */
#include "games/default/files/mobs_nuvo/mobs.h"

namespace loam {
namespace {

/// The words for an enumeration's values, in their order.
template <std::size_t count>
using Words = std::array<std::string_view, count>;

// The writer uses the enumeration's value as an index and the reader turns the position back into
// the value. Changing a word makes the reader pass over it in existing saves.
constexpr Words<6> state_words = {"stand", "walk", "runaway", "attack", "flop", "die"};
// The empty word is a real entry here: it is written and read back as the value 0.
constexpr Words<3> order_words = {"", "follow", "stand"};
constexpr Words<4> kind_words = {"", "animal", "monster", "npc"};

/// A saved number outside its limits is no number that the game has written.
using Limits = Range<double>;
// The lower limit of 0 also turns away negative numbers.
constexpr Limits any_amount{0, 1e9};
constexpr Limits modest{0, 100};

class FieldWriter {
 public:
  // Limits matter in reading alone; they are accepted here so that both visitors can be called
  // alike.
  void operator()(std::string_view name, const auto& field, Limits = {}) { text_.field(name, field); }
  // by_distance is left out of the text, and the reader then leaves the mode alone.
  void operator()(std::string_view name, DogshootMode mode) {
    if (mode != DogshootMode::by_distance) text_.field(name, static_cast<int>(mode));
  }
  template <typename Enum, std::size_t count>
  void operator()(std::string_view name, Enum field, const Words<count>& words) {
    // The value must be below the number of words, as the index is not checked.
    text_.field(name, words[static_cast<std::size_t>(field)]);
  }
  /// What a mob has not changed goes on following its definition.
  template <typename T, typename... More>
  void unless(const T& usual, std::string_view name, const T& field, const More&... more) {
    // A value equal to the usual one is not written, so a later change of the definition reaches
    // mobs that never differed from it.
    if (field != usual) (*this)(name, field, more...);
  }

  std::string text() const { return text_.text(); }

 private:
  RecordText text_;
};

/// Leaves a field as it is when the saved one is missing or makes no sense.
class FieldReader {
 public:
  explicit FieldReader(const Value& saved) : saved_(saved) {}

  void operator()(std::string_view name, bool& field) const { field = saved_[name].flag().value_or(field); }
  void operator()(std::string_view name, std::string& field) const {
    field = saved_[name].text().value_or(field);
  }
  // Unlike the other fields, an optional text is cleared when the saved one is missing.
  void operator()(std::string_view name, std::optional<std::string>& field) const {
    field = saved_[name].text();
  }
  template <typename Number>
  void operator()(std::string_view name, Number& field, Limits limits) const {
    const auto number = saved_[name].number();
    // A number out of range is ignored, not clamped: with a limit of 100, a saved 150 leaves the
    // field as it was. Not-a-number fails both comparisons and is ignored too. For a whole-number
    // field the cast drops the fraction, so 7.9 becomes 7.
    if (number && *number >= limits.min && *number <= limits.max) field = static_cast<Number>(*number);
  }
  void operator()(std::string_view name, DogshootMode& mode) const {
    const int number = saved_[name].integer().value_or(0);
    if (number == 1 || number == 2) mode = static_cast<DogshootMode>(number);
  }
  // Adds to the textures already in the set and skips items that are not text.
  void operator()(std::string_view name, TextureSet& textures) const {
    for (const Value& item : saved_[name].items()) {
      if (auto texture = item.text()) textures.push_back(std::move(*texture));
    }
  }
  template <typename Enum, std::size_t count>
  void operator()(std::string_view name, Enum& field, const Words<count>& words) const {
    const auto word = saved_[name].text();
    // A missing word and an unknown one both end at words.end() and change nothing.
    const auto found = word ? std::ranges::find(words, *word) : words.end();
    if (found != words.end()) field = static_cast<Enum>(found - words.begin());
  }
  template <typename T, typename... More>
  void unless(const T& /*usual*/, std::string_view name, T& field, const More&... more) const {
    (*this)(name, field, more...);
  }

 private:
  // A reference, so the saved value must outlive the reader.
  const Value& saved_;
};

}  // namespace

// Self is const Mob when saving and Mob when loading, which lets one list serve both. A field
// added here is saved and loaded without further code.
template <typename Self, typename Visit>
void Mob::each_saved_field(Self& mob, Visit& field) {
  const MobDef& def = mob.def;
  field("health", mob.vitals.health, any_amount);
  field("state", mob.state, state_words);
  field("timer", mob.timer, modest);
  field("base_texture", mob.looks.base_texture);
  field("remove_ok", mob.remove_ok_);
  // The usual lifetime is the definition's or, without one, the game setting, so a mob with an
  // untouched timer follows a changed setting.
  field.unless(def.lifetimer.value_or(mob.mobs.settings.lifetime), "lifetimer", mob.lifetimer, any_amount);
  field.unless(false, "on_spawn_run", mob.on_spawn_run_);

  field("tamed", mob.tamed);
  field("owner", mob.owner);
  field("order", mob.order, order_words);
  field("gotten", mob.gotten);
  field.unless(false, "protected", mob.protected_);
  field("nametag", mob.tag.nametag);
  field("nametag2", mob.tag.nametag2);
  field.unless(0, "htimer", mob.tag.htimer, modest);

  field("child", mob.breeding.child);
  field("horny", mob.breeding.horny);
  field("hornytimer", mob.breeding.hornytimer, any_amount);
  field("food", mob.breeding.food, any_amount);

  field.unless(def.type, "type", mob.type, kind_words);
  field.unless(def.passive, "passive", mob.passive);
  field.unless(def.walk_velocity, "walk_velocity", mob.movement.walk_velocity, modest);
  field.unless(def.stepheight, "stepheight", mob.movement.stepheight, modest);
  field.unless(0, "runaway_timer", mob.wandering.runaway_timer, modest);
  field("dogshoot_switch", mob.attacks.dogshoot_switch);
  field.unless(0.0, "dogshoot_count", mob.attacks.dogshoot_count, any_amount);

  // Counters are saved under the names from the definition, so reordering them there does no harm
  // to saved mobs. A counter must not share a name with a field above.
  for (std::size_t i = 0; i < def.counters.size(); ++i) field(def.counters[i], mob.counters_[i], any_amount);
}

std::string Mob::snapshot() const {
  FieldWriter writer;
  each_saved_field(*this, writer);
  return writer.text();
}

void Mob::load(const Value& saved) {
  const FieldReader reader(saved);
  each_saved_field(*this, reader);
}

}  // namespace loam
