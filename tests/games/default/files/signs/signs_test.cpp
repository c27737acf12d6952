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
  ann.rightclick(wall, {0, -1, 0});
  ann.rightclick(wall, {0, 0, -1});
  EXPECT_EQ(ann.count("signs:sign"), 4);

  ann.rightclick(sign);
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

TEST(Sign, DrawsPrintableBytesInFiveLinesOfTwenty) {
  EXPECT_EQ(
      Signs::generate_sign_texture(cat("A\n", std::string(19, '\xc3'), "b", std::string(78, '\t'), "unseen")),
      "[combine:320x100:0,0=signs_65.png:16,20=signs_98.png");
}

}  // namespace
}  // namespace loam
