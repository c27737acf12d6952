/*
 * Checks the table of item types and the item strings that refer to it. Ids and node sets may be
 * requested before the types or aliases they name exist, and must become right as those arrive. A
 * removed type keeps its id, so nodes already in a map still have a definition. Item strings must
 * read back to the same stack, or to an empty one when they are malformed.
 */
#include "engine/items/item_types.h"

#include "tests/world.h"

namespace loam {
namespace {

NodeDef lamp(std::string name) {
  return {.groups = {{"lamp", 1}}, .light_source = 9, .name = std::move(name), .kind = ItemKind::node};
}

TEST(ItemTypes, EarlyIdsAndSetsFollowAliasesAndRegistrationsInAnyOrder) {
  // i: the old name's id is taken; j: the new name's; a: the alias is added; r: the type is registered.
  for (std::string order = "aijr"; true;) {
    ItemTypes types;
    // Both sets are held by reference from before anything is registered, so they must be updated
    // in place.
    const NodeSet& by_alias = types.node_set({"old"});
    const NodeSet& by_group = types.node_set({"group:lamp"});
    std::vector<ContentId> ids;
    for (const char action : order) {
      // Asking for "old" and "new" before the alias exists may give two ids, and both have to lead
      // to the one definition in the end.
      if (action == 'i' || action == 'j') ids.push_back(types.id(action == 'i' ? "old" : "new"));
      if (action == 'a') types.add_alias("old", "new");
      if (action == 'r') types.add(lamp("new"));
      // A name that leads nowhere yet must not be taken for air.
      EXPECT_FALSE(by_alias.contains(ContentId::air));
    }
    for (const ContentId id : ids) {
      EXPECT_EQ(&types.def(id), types.find("old")) << order;
      EXPECT_EQ(types.traits(id).light_source, 9) << order;
      EXPECT_TRUE(by_alias.contains(id) && by_group.contains(id)) << order;
    }
    if (!std::next_permutation(order.begin(), order.end())) break;
  }
}

TEST(ItemTypes, ARemovedTypeLeavesAStandInAndComesBackInItsPlace) {
  ItemTypes types;
  const NodeDef& def = types.add(lamp("lamp"));
  const ContentId id = def.id;

  types.remove("lamp");
  EXPECT_EQ(types.find("lamp"), nullptr);
  // The id still has a definition with the old name, although the name itself no longer finds a
  // type.
  EXPECT_EQ(types.def(id).name, "lamp");
  EXPECT_FALSE(types.traits(id).registered);
  EXPECT_FALSE(types.node_set({"group:lamp"}).contains(id));

  // Registering the name again reuses the same object and id, so references and map data from
  // before the removal are valid for the new type.
  EXPECT_EQ(&types.add(lamp("lamp")), &def);
  EXPECT_EQ(def.id, id);
}

TEST(ItemTypes, AnItemThatIsNoNodeReadsAsAnUnknownNodeInTheMap) {
  ItemTypes types;
  types.add({.name = "apple", .kind = ItemKind::craft});
  // The map can only show nodes, so the id leads to an unregistered node definition, while a
  // lookup by name still finds the craft item.
  EXPECT_FALSE(types.def(types.id("apple")).registered);
  EXPECT_EQ(types.find("apple")->kind, ItemKind::craft);
}

TEST(ItemString, KeepsAnyMetadataOnOneLine) {
  ItemTypes types;
  ItemStack book = types.stack("gone:book", 300);
  book.set_wear(7);
  // The awkward cases are an empty key, an equals sign on either side, quotes, a line break, a
  // backslash and a zero byte. The length of 5 is given because the zero byte would otherwise end
  // the string, and the literal is split so that the 2 is not read as part of \x01.
  book.meta() = {{"", "a=b"},
                 {"odd \"name\"=", std::string("\n\\\0\x01"
                                               "2",
                                               5)},
                 {"title", ""}};

  EXPECT_THAT(book.to_string(), Not(HasSubstr("\n")));
  EXPECT_EQ(types.stack(book.to_string()), book);
}

TEST(ItemString, IsAsShortAsItCanBeAndEmptyWhenMalformed) {
  ItemTypes types;
  types.add(lamp("lamp"));
  types.add_alias("light", "lamp");
  // The alias is replaced by the real name, and a count of 1 and a wear of 0 are left out unless
  // something follows them. Count and wear both end at 65535, so 65536 makes the whole string
  // malformed, and it is not clamped.
  const std::pair<const char*, const char*> cases[] = {
      {" light  1 0 ", "lamp"}, {"lamp 99", "lamp 99"},
      {"lamp 1 5", "lamp 1 5"}, {"lamp 1 0 x", "lamp 1 0 \"x\""},
      {"lamp 0", ""},           {"lamp -1", ""},
      {"lamp 65536", ""},       {"lamp many", ""},
      {"lamp 1 65536", ""},     {"lamp 1 0 \"x", ""},
      {"lamp 1 0 a=", ""},      {"\"\" 3", ""}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(types.stack(text).to_string(), expected) << text;
}

}  // namespace
}  // namespace loam
