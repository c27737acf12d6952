/*
 * Draws a sign's text as one texture put together from a picture for each character, and shows it
 * on a flat entity. The entity saves a copy of the text from the node's metadata and draws it
 * again when it is activated.
 */
#include "games/default/files/signs/sign_text.h"

#include "games/default/files/signs/signs.h"

namespace loam {
namespace {

constexpr std::size_t line_length = 20, line_count = 5;
constexpr std::size_t glyph_width = 16, glyph_height = 20;

}  // namespace

std::string Signs::generate_sign_texture(std::string_view text) {
  if (text.empty()) return "blank.png";

  std::string texture = cat("[combine:", line_length * glyph_width, 'x', line_count * glyph_height);
  // Text beyond 20 times 5 = 100 characters is left out. Lines break at every twentieth character,
  // wherever words end.
  for (std::size_t cell = 0; cell < std::min(text.size(), line_length * line_count); ++cell) {
    const int code = static_cast<unsigned char>(text[cell]);
    // Anything but printable ASCII has no picture, yet still uses up its cell.
    if (code < ' ' || code > '~') continue;
    // Cell 45 is column 5 of row 2, so its glyph goes to 80,40.
    texture += cat(':', cell % line_length * glyph_width, ',', cell / line_length * glyph_height, "=signs_",
                   code, ".png");
  }
  return texture;
}

void SignText::register_type(Builtin& builtin) {
  const ObjectProperties properties{
      .collision_box = {},
      .pointable = false,
      .visual = Visual::upright_sprite,
      .visual_size = {0.7, 0.6},
  };
  builtin.register_entity<SignText>(type_name, properties, builtin);
}

void SignText::show(std::string_view text) {
  object.change_properties([text](ObjectProperties& properties) {
    properties.textures = {Signs::generate_sign_texture(text), "blank.png"};
  });
}

std::string SignText::snapshot() const {
  const std::string text = map.meta(round_to_node(object.pos())).get("sign_text");
  // An empty text is saved as one space, so the saved string is never empty.
  return text.empty() ? " " : text;
}

}  // namespace loam
