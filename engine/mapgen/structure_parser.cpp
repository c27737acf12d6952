/*
 * Reads a structure template line by line into a `Structure`. The parser moves from nothing to the
 * legend and then to the layers, and `read` sends each line to the method for the current section.
 * Rows gather in `layer_` until the next layer or the end of the text closes it; then the layer is
 * checked against the first one and copied as often as it repeats. Errors leave through `fail`,
 * which adds the template's name and the current line.
 */
#include "engine/core/error.h"
#include "engine/core/text.h"
#include "engine/mapgen/structure.h"

namespace loam {
namespace {

constexpr char untouched = '.';
constexpr int max_layer_repeats = 255;

/// The number in a word such as "chance=0.5", if it has that key and lies in the range.
std::optional<double> option(std::string_view word, std::string_view key, double low, double high) {
  const auto number = word.starts_with(key) ? parse_number(word.substr(key.size())) : std::nullopt;
  return number && *number >= low && *number <= high ? number : std::nullopt;
}

}  // namespace

class Structure::Parser {
 public:
  explicit Parser(std::string_view name) : name_(name) {}

  Structure parse(std::string_view text) {
    for (const std::string_view line : split(trim_end(text), '\n')) {
      // Counted before blank lines and comments are skipped, so that errors name the line as an
      // editor shows it.
      ++line_number_;
      const Words words = split_words(line);
      if (!words.empty() && !words[0].starts_with("//")) read(words);
    }
    if (section_ != Section::layer) fail("there is no layer");
    // The last layer has no following \"layer\" line to close it.
    finish_layer();
    // Moves the result out, so a parser serves for one text.
    return std::move(structure_);
  }

 private:
  using Words = std::vector<std::string_view>;
  enum class Section { none, legend, layer };

  static std::string_view trim_end(std::string_view text) {
    // For text that is all blanks the search gives `npos`, and adding 1 wraps it to 0, which
    // leaves an empty view.
    return text.substr(0, text.find_last_not_of(" \r\n") + 1);
  }

  [[noreturn]] void fail(std::string_view reason) const {
    throw Error(cat(name_, ", line ", line_number_, ": ", reason));
  }

  void read(const Words& words) {
    if (section_ == Section::none) {
      if (words != Words{"legend"}) fail("a template begins with \"legend\"");
      section_ = Section::legend;
    } else if (words[0] == "layer") {
      start_layer(words);
    } else if (section_ == Section::legend) {
      read_symbol(words);
    } else {
      read_row(words);
    }
  }

  void read_symbol(const Words& words) {
    if (words.size() < 2 || words[0].size() != 1) fail("expected one character and a node name");
    Symbol symbol{.letter = words[0][0], .node = std::string(words[1])};
    // A second entry for a letter would never be found, because `find_symbol` stops at the first.
    if (symbol.letter == untouched || structure_.find_symbol(symbol.letter)) {
      fail(cat("\"", symbol.letter, "\" already has a meaning"));
    }
    for (const std::string_view word : std::span(words).subspan(2)) {
      if (word == "force") {
        symbol.force = true;
      } else if (const auto chance = option(word, "chance=", 0, 1)) {
        symbol.chance = static_cast<float>(*chance);
      } else if (const auto param2 = option(word, "param2=", 0, 255)) {
        symbol.param2 = static_cast<int>(*param2);
      } else {
        fail(cat("\"", word, "\" is none of force, chance=0..1 and param2=0..255"));
      }
    }
    structure_.legend_.push_back(std::move(symbol));
  }

  void start_layer(const Words& words) {
    // Must come before `repeats_` is set below, as the layer being closed still needs its own
    // count.
    if (section_ == Section::layer) finish_layer();
    section_ = Section::layer;
    const auto times = words.size() == 1 ? 1 : option(words[1], "times=", 1, max_layer_repeats);
    if (!times || words.size() > 2) fail("expected \"layer\" or \"layer times=N\"");
    repeats_ = static_cast<int>(*times);
  }

  void read_row(const Words& words) {
    const std::string_view row = words[0];
    int& width = structure_.size_.x;
    // The first row of the template sets the width for all layers; 0 means that it is not known
    // yet.
    if (width == 0) width = static_cast<int>(row.size());
    if (words.size() > 1 || std::ssize(row) != width) fail(cat("expected a row of ", width, " cells"));
    for (const char letter : row) {
      if (letter != untouched && !structure_.find_symbol(letter)) {
        fail(cat("\"", letter, "\" is not in the legend"));
      }
    }
    // Rows are joined without a separator, so `finish_layer` recovers their number from the
    // length.
    layer_ += row;
  }

  void finish_layer() {
    // Beyond reporting the empty layer, this ensures that a row has set the width, by which the
    // next step divides.
    if (layer_.empty()) fail("the layer before this has no rows");
    NodePos& size = structure_.size_;
    const int rows = static_cast<int>(layer_.size()) / size.x;
    if (size.z == 0) size.z = rows;
    if (rows != size.z) fail(cat("the layer that ends here has ", rows, " rows, not ", size.z));
    // Keeps the letters at exactly x * y * z, as `cells` expects. For layers of 3 by 2, one given
    // twice and one given once make 18 letters and a height of 3.
    for (int copy = 0; copy < repeats_; ++copy) structure_.letters_ += layer_;
    size.y += repeats_;
    layer_.clear();
  }

  std::string_view name_;
  int line_number_ = 0;
  Section section_ = Section::none;
  std::string layer_;
  int repeats_ = 1;
  Structure structure_;
};

Structure Structure::parse(std::string_view name, std::string_view text) { return Parser(name).parse(text); }

}  // namespace loam
