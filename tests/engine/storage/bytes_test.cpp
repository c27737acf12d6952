/*
 * Checks that written values read back in order and that compressed data returns either the
 * original text or nothing.
 */
#include "engine/storage/bytes.h"

#include "tests/world.h"

namespace loam {
namespace {

TEST(Bytes, ReadBackAndNeverPastTheEnd) {
  ByteWriter writer;
  writer.u16(0xfe01);
  writer.f64(-0.1);
  writer.text("text");
  writer.u32(0xffffffff);
  // The low byte of 0xfe01 comes first, whatever the machine's own byte order.
  EXPECT_THAT(writer.bytes(), StartsWith("\x01\xfe"));

  ByteReader reader(writer.bytes());
  EXPECT_EQ(reader.u16(), 0xfe01);
  EXPECT_EQ(reader.f64(), -0.1);
  EXPECT_EQ(reader.text(), "text");
  EXPECT_THROW(reader.text(), Error);
}

TEST(Bytes, DamagedDataNeverDecompressesToSomethingElse) {
  const std::string bytes = cat(std::string(300, 'a'), "some more text");
  const std::string data = compress(bytes);
  EXPECT_EQ(decompress(data), bytes);
  for (std::size_t i = 0; i < data.size(); ++i) {
    std::string altered = data;
    altered[i] ^= 1;
    // A refusal counts as the right text here, so this fails only when an altered byte yields a
    // different text.
    EXPECT_EQ(decompress(altered).value_or(bytes), bytes) << i;
    EXPECT_FALSE(decompress(data.substr(0, i))) << i;
  }
}

TEST(Bytes, ACompressorThatIsUsedAgainCompressesEachTextAsIfAlone) {
  const std::string first = cat(std::string(300, 'a'), "first"),
                    second = cat(std::string(200, 'a'), "second");
  Compressor compressor;
  EXPECT_EQ(compressor.compress(first), compress(first));
  // Any state left over from the longer first text would show as a difference from a fresh
  // compression.
  EXPECT_EQ(compressor.compress(second), compress(second));
  EXPECT_EQ(decompress(compressor.compress(first)), first);
}

}  // namespace
}  // namespace loam
