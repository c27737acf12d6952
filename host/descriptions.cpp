/*
 * Turns the JSON results of commands into text for a person. The public functions each expect one
 * shape of result and lean on shared helpers for single values, lists and named values. Parts that
 * hang below a first line bring their own line break and indent, so an empty part adds nothing and
 * the pieces can simply be joined. Keys are read with `[]` on constant JSON, which needs the key
 * to exist, so a report must give null for a missing value rather than leave out its key.
 */
#include "host/descriptions.h"

namespace loam {
namespace {

// Goes with the factor 100 in `plain`: positions and single numbers are shown equally precisely.
constexpr int decimals = 2;

/// A text, a number or a position.
std::string plain(const Json& value) {
  // An array must hold three numbers, x, y and z.
  if (value.is_array()) return to_string(Vec3{value[0], value[1], value[2]}, decimals);
  // What is neither array nor text must be a number, for null makes `get` throw; callers test for
  // null first. Rounding is to hundredths: 0.126 becomes 12.6, then 13, then 0.13.
  return value.is_string() ? value.get<std::string>()
                           : number_text(std::round(value.get<double>() * 100) / 100);
}

std::string line_for_each(const Json& list, std::string (*describe)(const Json&)) {
  std::vector<std::string> lines;
  for (const Json& entry : list) lines.push_back(describe(entry));
  // An empty list still gives a word, so the answer is not blank.
  return lines.empty() ? "none" : join(lines, "\n");
}

std::string named_values(const Json& record, std::string_view separator) {
  std::vector<std::string> pieces;
  for (const auto& [name, value] : record.items()) pieces.push_back(cat(name, ' ', plain(value)));
  return pieces.empty() ? "none" : join(pieces, separator);
}

std::string field_lines(const Json& fields) {
  std::string text;
  for (const auto& [name, value] : fields.items()) {
    // Of a form only its presence is told, not its layout. Other values lose their colour codes
    // before they are quoted.
    text += name == "formspec" ? "\n  has a form"
                               : cat("\n  ", name, " = ", quote_text(strip_colors(plain(value))));
  }
  return text;
}

std::string slot_lines(const Json& lists) {
  std::string text;
  for (const auto& [name, items] : lists.items()) {
    for (std::size_t slot = 0; slot < items.size(); ++slot) {
      // Slots are shown counting from 1, as slot addresses do: index 0 of the list `main` reads
      // `main:1`. Empty slots are skipped, but the numbers of the others stay true.
      if (const std::string item = items[slot]; !item.empty())
        text += cat("\n  ", name, ':', slot + 1, "  ", item);
    }
  }
  return text;
}

/// The bars that are not empty, and the texts on the screen.
std::string hud_lines(const Json& hud) {
  std::vector<std::string> bars;
  std::string texts;
  for (const auto& [name, element] : hud.items()) {
    const std::string text = plain(element["text"]);
    // The ending tells the two kinds of element apart: a text that names a picture belongs to a
    // bar, whose number counts, and any other text is shown as it is.
    if (!text.ends_with(".png")) {
      if (!text.empty()) texts += cat("\n  on the screen: ", text);
    } else if (element["number"] > 0) {
      bars.push_back(cat(name, ' ', plain(element["number"])));
    }
  }
  return cat(bars.empty() ? "" : "\n  bars: ", join(bars, ", "), texts);
}

std::string describe_entity(const Json& entity) {
  return cat('#', plain(entity["id"]), ' ', plain(entity["name"]), " at ", plain(entity["pos"]),
             entity["item"].is_null() ? "" : ": " + plain(entity["item"]));
}

/// The hand's empty name too can be seen, and given to `item`.
std::string describe_name(const Json& name) { return name == "" ? "\"\"" : plain(name); }

std::string describe_recipe(const Json& recipe) {
  const std::size_t width = recipe["width"];
  std::string inputs;
  for (std::size_t cell = 0; cell < recipe["inputs"].size(); ++cell) {
    // A positive width starts a new row after that many cells: six inputs at width 3 read `a b c /
    // d e f`. Width 0 means no rows, and testing it first keeps the remainder from dividing by
    // zero.
    if (cell > 0) inputs += width > 0 && cell % width == 0 ? " / " : " ";
    const std::string ingredient = recipe["inputs"][cell];
    // The dash keeps an empty cell's place, so the pattern can still be read.
    inputs += ingredient.empty() ? "-" : ingredient;
  }
  const std::string kind = recipe["kind"], output = recipe["output"];
  // A fuel has a burning time in place of an output, so it gets a sentence of its own.
  if (kind == "fuel") return cat(inputs, " burns for ", plain(recipe["time"]), " s");
  return cat(output, " from ", inputs, " (", kind,
             kind == "cooking" ? cat(", ", plain(recipe["time"]), " s)") : ")");
}

}  // namespace

std::string describe_lines(const Json& lines) { return line_for_each(lines, plain); }
std::string describe_names(const Json& names) { return line_for_each(names, describe_name); }
std::string describe_entities(const Json& entities) { return line_for_each(entities, describe_entity); }
std::string describe_counts(const Json& counts) { return named_values(counts, "\n"); }
std::string describe_positions(const Json& positions) { return line_for_each(positions, plain); }
std::string describe_recipes(const Json& recipes) { return line_for_each(recipes, describe_recipe); }

std::string describe_node(const Json& node) {
  std::string text = cat(plain(node["name"]), ", param2 ", plain(node["param2"]));
  // Light and timer may be null, which `plain` cannot take.
  if (!node["light"].is_null()) text += cat(", light ", plain(node["light"]));
  if (!node["timer"].is_null()) text += cat(", timer due in ", plain(node["timer"]), " s");
  return text + field_lines(node["fields"]) + slot_lines(node["lists"]);
}

std::string describe_player(const Json& player) {
  std::string text = cat(plain(player["name"]), " (#", plain(player["id"]), ") at ", plain(player["pos"]),
                         ", health ", plain(player["hp"]), ", breath ", plain(player["breath"]),
                         ", wields slot ", plain(player["wield"]));
  if (!player["attached"].is_null()) text += cat(", attached to #", plain(player["attached"]));
  return cat(text, "\n  ", named_values(player["physics"], ", "), hud_lines(player["hud"]),
             field_lines(player["attributes"]), slot_lines(player["lists"]));
}

std::string describe_item(const Json& item) {
  const std::string description = plain(item["description"]);
  return cat(describe_name(item["name"]), " (", plain(item["kind"]), ")", description.empty() ? "" : ": ",
             description, "\n  stacks to ", plain(item["stack_max"]), ", light ", plain(item["light"]),
             "\n  groups: ", named_values(item["groups"], ", "));
}

}  // namespace loam
