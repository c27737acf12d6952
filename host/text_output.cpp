// Short plain lines for a person.
#include <ostream>

#include "host/form_view.h"
#include "host/output.h"
#include "host/printable.h"

namespace loam {
namespace {

// A bar at 0 is left out. A player p with a bar named health at 20 gets "p | health 20 > ".
std::string prompt_text(Player player) {
  if (!player) return "> ";
  std::string text = player.name();
  for (const auto& [id, element] : player.hud_elements()) {
    const bool is_shown_bar = element.kind == HudKind::statbar && element.number > 0 && !element.name.empty();
    if (is_shown_bar) text += cat(" | ", element.name, ' ', element.number);
  }
  return text + (player.hp() > 0 ? " > " : " | dead: respawn > ");
}

// Chat and forms are queued as they arrive and printed at the next answer, failure or prompt.
class TextOutput : public Output {
 public:
  explicit TextOutput(const Surroundings& surroundings) : surroundings_(surroundings) {}
  ~TextOutput() override {
    // Ends an open prompt line, so that what the terminal shows next starts on a new one.
    if (is_prompting_) surroundings_.out << std::endl;
  }

  void answer(Engine& engine, const Answer& answer) override {
    // What happened up to now comes before the answer.
    show_events(engine);
    if (answer.describe) print(surroundings_.out, answer.describe(answer.result));
  }

  void fail(Engine& engine, std::string_view error) override {
    show_events(engine);
    print(surroundings_.err, error);
  }

  void show_events(Engine& engine) override {
    // Takes the queue away before the loop, so an event that arrives meanwhile waits for the next
    // time and cannot disturb the iteration.
    for (const Event& event : std::exchange(events_, {})) {
      const std::string addressee = engine.is_singleplayer() ? "" : cat("[to ", event.to, "] ");
      print(surroundings_.out,
            addressee + (event.is_form ? describe_form(engine, engine.objects.player(event.to), event.text)
                                       : event.text));
    }
  }

  // True even where the terminal shows none, as `print` turns the marks into colours or drops
  // them.
  bool takes_colors() const override { return true; }

  void greet() override {
    print(surroundings_.out, "Loam. Type help for the commands, map to look around, quit to stop.");
  }

  void prompt(Engine& engine, Player player) override {
    show_events(engine);
    // The live loop calls this on every round, but the prompt is written only if it is not already
    // there. Events printed just above clear the flag, so it then appears again below them.
    if (!std::exchange(is_prompting_, true))
      surroundings_.out << printable(prompt_text(player)) << std::flush;
  }

  // The person's own Enter has ended the prompt line, so `print` must not end it again.
  void line_entered() override { is_prompting_ = false; }

  void chat(std::string_view to, std::string_view text) override {
    // Copied, since the event outlives the call.
    events_.push_back({std::string(to), std::string(text)});
  }
  void form(std::string_view to, std::string_view, std::string_view layout) override {
    events_.push_back({std::string(to), std::string(layout), true});
  }

 private:
  /// Kept until the handlers are done, so that a form shows what they left in its slots.
  struct Event {
    std::string to, text;
    bool is_form = false;
  };

  void print(std::ostream& stream, std::string_view text) {
    // The prompt was written to `out`, so its line is ended there even when the text goes to
    // `err`.
    if (std::exchange(is_prompting_, false)) surroundings_.out << std::endl;
    stream << printable(text, surroundings_.shows_colors) << std::endl;
  }

  // Only referred to, so the caller's object has to outlive this one.
  const Surroundings& surroundings_;
  std::vector<Event> events_;
  // Whether the cursor stands behind a prompt whose line has not been ended.
  bool is_prompting_ = false;
};

}  // namespace

std::unique_ptr<Output> make_text_output(const Surroundings& surroundings) {
  return std::make_unique<TextOutput>(surroundings);
}

}  // namespace loam
