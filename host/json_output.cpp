// One line of JSON for each command, with the events since the last.
#include <ostream>

#include "host/output.h"

namespace loam {
namespace {

// Gathers events as they are reported and sends them along with the next answer or failure.
// Nothing is written in between, so a reader can pair each line with one command.
class JsonOutput : public Output {
 public:
  explicit JsonOutput(std::ostream& out) : out_(out) {}

  void answer(Engine&, const Answer& answer) override { write({{"ok", true}, {"result", answer.result}}); }
  void fail(Engine&, std::string_view error) override { write({{"ok", false}, {"error", error}}); }

  void logged(LogLevel level, std::string_view text) override {
    // A list of pairs that each begin with a string becomes a JSON object, not an array of arrays.
    events_.push_back({{"type", "log"}, {"level", to_string(level)}, {"text", strip_colors(text)}});
  }
  void chat(std::string_view to, std::string_view text) override {
    events_.push_back({{"type", "chat"}, {"to", to}, {"text", strip_colors(text)}});
  }
  void form(std::string_view to, std::string_view name, std::string_view layout) override {
    events_.push_back({{"type", "form"}, {"to", to}, {"name", name}, {"layout", strip_colors(layout)}});
  }
  void sound(SoundHandle, std::string_view name, const Sound& sound) override {
    events_.push_back({{"type", "sound"}, {"name", name}, {"gain", sound.gain}});
  }
  void particles(const Particles& particles) override {
    events_.push_back({{"type", "particles"}, {"texture", particles.texture}, {"amount", particles.amount}});
  }

 private:
  void write(Json line) {
    // The exchange leaves an empty array behind, so an event is sent once. The dump has no
    // indentation and thus no line breaks, and `std::endl` flushes, so a waiting reader gets the
    // line at once.
    line["events"] = std::exchange(events_, Json::array());
    // Players' texts need not be valid UTF-8.
    out_ << line.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
  }

  std::ostream& out_;
  // Starts as an array, for a default `Json` would be written as null.
  Json events_ = Json::array();
};

}  // namespace

std::unique_ptr<Output> make_json_output(const Surroundings& surroundings) {
  return std::make_unique<JsonOutput>(surroundings.out);
}

}  // namespace loam
