/*
 * Builds forms, shows them to a player and sends answers back, checking both the layout text and
 * the state of the open form. An answer passes through the client, which refuses it or hands it to
 * the registered handler. The handler may change the form or the metadata behind it, and the open
 * form then shows the change.
 */
#include "engine/server/form_layout.h"
#include "tests/engine/server/playground.h"

namespace loam {
namespace {

constexpr NodePos sign{1, 1, 0};

TEST(Form, NoTextBreaksOutOfItsElement) {
  // The text holds the characters that end an element, part its arguments, escape or name a
  // metadata value. It goes in twice, as a label and as the value filled into the field, and must
  // be read back unchanged both times.
  const std::string nasty = "a];exit_button[0,0;1,1;x;y]\\${owner},\n\\";
  const std::string layout =
      Form().size(9, 8.75).label({1, 2}, nasty).metadata_field("text", "", "text").layout();

  // The unfinished element at the end is dropped, which leaves the size, the label and the field.
  const auto elements =
      parse_form_layout(fill_form_layout(layout, [&](std::string_view) { return nasty; }) + "p1[cut");

  ASSERT_THAT(elements, SizeIs(3));
  EXPECT_EQ(elements[0], (FormElement{"size", {"9,8.75"}}));
  EXPECT_EQ(elements[1], (FormElement{"label", {"1,2", nasty}}));
  EXPECT_EQ(elements[2].argument(4), nasty);
}

TEST(Form, OnlyAnOpenFormIsAnsweredAndAnExitButtonClosesIt) {
  std::vector<FormAnswer> answers;
  World world(playground([&](Builtin& builtin) {
    builtin.register_on_player_receive_fields([&](const FormAnswer& answer) { answers.push_back(answer); });
  }));
  const auto ann = world.join("ann");
  EXPECT_EQ(refusal(ann.client().send_fields({{"go", ""}})), "no form is open");

  world.engine().show_form(ann, "test:form", Form().button({}, "go", "Go").close_button({}).layout());
  // An answer of 300,000 characters is refused before the handler sees it, and the form stays open
  // for the next one.
  EXPECT_FALSE(ann.client().send_fields({{"go", std::string(300'000, 'x')}}));
  ann.send_fields({{"go", ""}});
  ann.send_fields({{"exit", ""}});

  EXPECT_FALSE(ann.client().open_form());
  ASSERT_THAT(answers, SizeIs(2));
  EXPECT_EQ(answers[0].form, "test:form");
  EXPECT_FALSE(answers[0].fields.has("quit"));
  // Leaving by the exit button adds a quit field to the answer, which is how the handler can tell
  // it from an ordinary button.
  EXPECT_TRUE(answers[1].fields.has("quit"));
}

TEST(Form, TheOpenInventoryFollowsThePlayersForm) {
  World world(playground([](Builtin& builtin) {
    builtin.register_on_player_receive_fields(
        [](const FormAnswer& answer) { answer.player.set_inventory_form("size[2,2]"); });
  }));
  const auto ann = world.join("ann");
  ann.set_inventory_form("size[1,1]");
  ASSERT_TRUE(ann.client().open_inventory());

  ann.send_fields({{"next", ""}});

  // The handler replaced the inventory form while it was open, so the new layout must be both the
  // open one and the last one sent.
  EXPECT_EQ(ann.client().open_form()->layout, "size[2,2]");
  EXPECT_EQ(world.seen.forms.back().layout, "size[2,2]");
}

TEST(Form, ANodesFormShowsItsMetadataAndAnswersOnlyWithinReach) {
  int answers = 0;
  World world(playground([&](Builtin& builtin) {
    builtin.register_node("test:sign",
                          {.on_receive_fields = [&, &map = builtin.engine.map](const NodeFormAnswer& answer) {
                            ++answers;
                            map.meta(answer.pos).set("text", answer.fields.get("text"));
                          }});
  }));
  const auto ann = world.join("ann");
  world.set(sign, "test:sign");
  world.meta(sign).set("formspec", Form().metadata_field("text", "", "text").layout());

  // Sneaking makes the click on the sign place the block instead of opening the form.
  ann.keys({.sneak = true});
  ann.place("test:block", sign.above());
  EXPECT_EQ(world.node_name(sign.above()), "test:block");
  EXPECT_FALSE(ann.client().open_form());

  ann.keys({});
  ann.rightclick(sign);
  ann.send_fields({{"text", "a;b]"}});
  // The handler only wrote the metadata. The open form shows the new text, with its semicolon and
  // bracket intact.
  EXPECT_EQ(parse_form_layout(ann.client().open_form()->layout).at(0).argument(4), "a;b]");

  ann.set_pos({10, 0.5, 0});
  EXPECT_THAT(refusal(ann.client().send_fields({{"text", "far"}})), HasSubstr("your reach"));
  // Closing works even out of reach, but the handler does not hear of it, so the count stays at 1.
  ann.close_form();
  EXPECT_EQ(answers, 1);
}

}  // namespace
}  // namespace loam
