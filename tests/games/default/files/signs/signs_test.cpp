/*
 * Places signs by right click, writes on them through their form and checks the three places where
 * a text shows up: the node's metadata, the text entity in front of the board and the generated
 * texture. The entity is made when there is a text to show, comes back on a punch if it was lost,
 * and goes when the sign is dug.
 */
#include "games/default/files/signs/signs.h"

#include "tests/world.h"

namespace loam {
namespace {

TEST(Sign, KeepsItsTextAndOneEntityAcrossARestartAndEscapesItInTheForm) {
  World world;
  auto ann = world.join("ann");
  const NodePos wall{0, 2, 3}, sign{0, 2, 2};
  world.set(wall, "default:stone");
  ann.hold("signs:sign 5");
  // The underside of the wall takes no sign, so of the two clicks just the second, on its side,
  // uses one up: 5 become 4.
  ann.rightclick(wall, {0, -1, 0});
  ann.rightclick(wall, {0, 0, -1});
  EXPECT_EQ(ann.count("signs:sign"), 4);

  ann.rightclick(sign);
  // Brackets, commas and semicolons are form syntax, so unescaped this text would close its own
  // field and add a button.
  ann.send_fields({{"Dtext", "]button[0,0;1,1;x;y]"}});
  world.restart();
  ann = world.join("ann");
  ann.rightclick(sign);
  EXPECT_THAT(ann.client().open_form().value().layout, HasSubstr(escape_form_text("]button[0,0;1,1;x;y]")));
  ASSERT_THAT(world.entities("signs:sign_text"), SizeIs(1));

  world.entities("signs:sign_text")[0].remove();
  ann.click(sign);
  EXPECT_THAT(world.entities("signs:sign_text"), SizeIs(1));
  ann.dig(sign);
  EXPECT_THAT(world.entities("signs:sign_text"), IsEmpty());
  EXPECT_EQ(world.dropped("signs:sign"), 1);
}

TEST(Sign, AnEmptyTextClearsThePictureButKeepsItsEntity) {
  World world;
  auto ann = world.join("ann");
  const NodePos sign{0, 1, 2};
  ann.place("signs:sign", sign);
  ann.click(sign);
  EXPECT_THAT(world.entities("signs:sign_text"), IsEmpty());

  // Longer than the 100 characters a board can draw, yet the metadata must keep it whole.
  const std::string long_text(120, 'x');
  ann.rightclick(sign);
  ann.send_fields({{"Dtext", long_text}});
  EXPECT_EQ(world.meta(sign).get("sign_text"), long_text);
  ann.rightclick(sign);
  ann.send_fields({{"Dtext", ""}});

  const std::vector<ObjectRef> texts = world.entities("signs:sign_text");
  ASSERT_THAT(texts, SizeIs(1));
  EXPECT_EQ(texts[0].properties().textures.at(0), "blank.png");
  EXPECT_EQ(texts[0].entity()->snapshot(), " ");
  EXPECT_EQ(texts[0].pos(), sign.centre() + Signs::sign_positions[world.node(sign).param2].offset);
}

TEST(Sign, OnAWallCostsASignEvenInCreativeModeAndShowsItsTextAgainstTheWall) {
  World world({.settings = {{"creative_mode", "true"}}});
  auto ann = world.join("ann");
  const NodePos wall{0, 2, 0};
  world.set(wall, "default:stone");
  ann.hold("signs:sign 5");

  for (const NodePos face : {NodePos{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}}) {
    const NodePos sign = wall + face;
    ann.rightclick(wall, face);
    ann.rightclick(sign);
    ann.send_fields({{"Dtext", "hi"}});

    std::vector<ObjectRef> texts = world.entities("signs:sign_text");
    // Signs from earlier rounds keep their entities, so the list is cut down to the one in this
    // sign's node.
    std::erase_if(texts, [&](const ObjectRef& text) { return round_to_node(text.pos()) != sign; });
    ASSERT_THAT(texts, SizeIs(1)) << face;
    // Just in front of the board, which lies against the wall.
    const Vec3 from_centre = texts[0].pos() - sign.centre(), toward_wall = (-face).centre();
    // The dot product measures how far the text is shifted towards the wall, whichever way the
    // face points.
    EXPECT_NEAR(from_centre.x * toward_wall.x + from_centre.z * toward_wall.z, 0.437, 1e-9) << face;
  }
  EXPECT_EQ(ann.count("signs:sign"), 1);
  // Without a face the sign goes on top of the block, and there creative mode does not charge for
  // it.
  ann.rightclick(wall);
  EXPECT_EQ(world.node_name(wall.above()), "signs:sign");
  EXPECT_EQ(ann.count("signs:sign"), 1);
}

// A byte's cell follows from its index alone, and a newline fills a cell without breaking the
// line. "b" has index 2 + 19 = 21, so row 1, column 1, drawn at 16,20. The text before "unseen" is
// exactly 100 bytes long and fills the board.
TEST(Sign, DrawsPrintableBytesInFiveLinesOfTwenty) {
  EXPECT_EQ(
      Signs::generate_sign_texture(cat("A\n", std::string(19, '\xc3'), "b", std::string(78, '\t'), "unseen")),
      "[combine:320x100:0,0=signs_65.png:16,20=signs_98.png");
}

}  // namespace
}  // namespace loam
