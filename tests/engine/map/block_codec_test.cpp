/*
 * Checks that a block survives encoding and decoding, that compacting leaves an exact list of its
 * types, and that damaged bytes are refused with an Error. Blocks are built by hand, encoded with
 * one set of item types and sometimes decoded with another, since ids may differ between the two
 * and names may not.
 */
#include "engine/map/block_codec.h"

#include "tests/engine/map/bare_map.h"
#include "tests/world.h"

namespace loam {
namespace {

TEST(BlockCodec, KeepsABlockOfVeryManyTypes) {
  const ItemTypes types;
  Block block({}, Node{});
  for (int index = 0; index < 600; ++index) block.put(index, types.node(cat("gone:", index), index));

  const ItemTypes other_types;
  // Takes an id before decoding, so the same names get other ids here. The comparison therefore
  // goes by name.
  other_types.id("shifts:every_id");
  const auto decoded = decode_block({}, encode_block(block, types), other_types);
  // 255 and 256 lie on either side of what one byte can number, 599 is the last cell written, and
  // 600 still holds the initial node.
  for (const int index : {0, 255, 256, 599, 600}) {
    EXPECT_EQ(other_types.name((*decoded)[index]), types.name(block[index]));
    EXPECT_EQ((*decoded)[index].param2, block[index].param2);
  }
}

TEST(BlockCodec, ACompactedBlockNamesTheTypesThatItStillHolds) {
  const ItemTypes types;
  const Node air = types.node("air"), stone = types.node("stone"), dirt = types.node("dirt");
  Block block({}, air);
  block.put(1, stone);
  block.put(2, dirt);
  block.compact();
  EXPECT_THAT(block.contents(), ElementsAre(air.id, stone.id, dirt.id));

  // Gives one air cell another light. Air must still be listed once.
  block.set_light(3, 15);
  block.compact();
  EXPECT_THAT(block.contents(), ElementsAre(air.id, stone.id, dirt.id));

  // Removes the last stone, which then has to drop out of the list.
  block.put(1, air);
  block.set_light(4, 15);
  block.compact();
  EXPECT_THAT(block.contents(), ElementsAre(air.id, dirt.id));

  const auto decoded = decode_block({}, encode_block(block, types), types);
  EXPECT_THAT(decoded->contents(), ElementsAre(air.id, dirt.id));
}

TEST(BlockCodec, RefusesOrSurvivesAnyDamage) {
  BareMap map;
  Block block({}, map.types.node("stone"));
  // Metadata and a timer make the loop below damage those parts of the encoding too.
  Metadata& metadata = block.make_extras().metadata[5];
  metadata.fields.set("owner", "ann");
  metadata.lists.set_size("main", 2);
  block.make_extras().timers[5] = {1, 2};
  const std::string bytes = encode_block(block, map.types);

  for (std::size_t at = 0; at < bytes.size(); ++at) {
    // Every shorter prefix, the empty one included, has to be refused.
    EXPECT_THROW(decode_block({}, bytes.substr(0, at), map.types), Error);
    std::string damaged = bytes;
    damaged[at] = '\xff';
    try {
      // A damaged byte may still decode, but then the block has to be sound enough to encode
      // again. Any exception other than Error fails the test.
      encode_block(*decode_block({}, damaged, map.types), map.types);
      EXPECT_NE(at, 0) << "an unknown format was read";
    } catch (const Error&) {
    }
  }
}

}  // namespace
}  // namespace loam
