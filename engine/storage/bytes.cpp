/*
 * Turns numbers and texts into bytes and back, and packs whole rows with zstd. Both number helpers
 * go byte by byte, so the stored form does not depend on the machine's byte order. The reader
 * hands out views into its source and checks every length in `raw`.
 */
#include "engine/storage/bytes.h"

#include <array>
#include <bit>
#include <cmath>
#include <memory>

#include <zstd.h>

#include "engine/core/error.h"

namespace loam {
namespace {

constexpr std::size_t max_decompressed_size = std::size_t{256} << 20;

// One append a number: a save writes millions of them.
template <typename Number>
void put(std::string& bytes, Number number) {
  std::array<char, sizeof number> little;
  // Lowest byte first: the 16-bit number 0x1234 becomes 34 12.
  for (std::size_t i = 0; i < sizeof number; ++i) little[i] = static_cast<char>(number >> 8 * i);
  bytes.append(little.data(), little.size());
}

template <typename Number>
Number take(ByteReader& reader) {
  const std::string_view bytes = reader.raw(sizeof(Number));
  Number number = 0;
  // Widened before the shift, because a plain `int` could not be shifted by the 32 bits and more
  // that a 64-bit number needs.
  for (std::size_t i = 0; i < sizeof number; ++i)
    number |= Number{static_cast<std::uint8_t>(bytes[i])} << 8 * i;
  return number;
}

}  // namespace

void ByteWriter::u8(std::uint8_t number) { put(bytes_, number); }
void ByteWriter::u16(std::uint16_t number) { put(bytes_, number); }
void ByteWriter::u32(std::uint32_t number) { put(bytes_, number); }
void ByteWriter::f64(double number) { put(bytes_, std::bit_cast<std::uint64_t>(number)); }
void ByteWriter::raw(std::string_view bytes) { bytes_ += bytes; }

void ByteWriter::text(std::string_view text) {
  u32(static_cast<std::uint32_t>(text.size()));
  raw(text);
}

std::uint8_t ByteReader::u8() { return take<std::uint8_t>(*this); }
std::uint16_t ByteReader::u16() { return take<std::uint16_t>(*this); }
std::uint32_t ByteReader::u32() { return take<std::uint32_t>(*this); }
// The view is valid only as long as the bytes that the reader was given.
std::string_view ByteReader::text() { return raw(u32()); }

double ByteReader::f64() {
  const auto number = std::bit_cast<double>(take<std::uint64_t>(*this));
  if (!std::isfinite(number)) throw Error("the data holds a number that is not finite");
  return number;
}

std::string_view ByteReader::raw(std::size_t length) {
  // Checked before anything is consumed, so a false length in front of a text ends here too.
  if (length > rest_.size()) throw Error("the data ends too early");
  const std::string_view bytes = rest_.substr(0, length);
  rest_.remove_prefix(length);
  return bytes;
}

struct Compressor::Context {
  explicit Context(int level) : zstd(ZSTD_createCCtx()) {
    if (!zstd) throw std::bad_alloc();
    // Parameters stay with the context, so each later `ZSTD_compress2` uses them again.
    ZSTD_CCtx_setParameter(zstd, ZSTD_c_compressionLevel, level);
    // Lets `decompress` notice altered data.
    ZSTD_CCtx_setParameter(zstd, ZSTD_c_checksumFlag, 1);
  }
  Context(const Context&) = delete;
  ~Context() { ZSTD_freeCCtx(zstd); }

  ZSTD_CCtx* const zstd;
};

Compressor::Compressor(int level) : context_(std::make_unique<Context>(level)) {}

// Defined here because `unique_ptr` can delete a `Context` only where the type is complete.
Compressor::~Compressor() = default;

std::string Compressor::compress(std::string_view bytes) {
  // Room for the worst case, cut down to the real size at the end.
  std::string data(ZSTD_compressBound(bytes.size()), '\0');
  const std::size_t size =
      ZSTD_compress2(context_->zstd, data.data(), data.size(), bytes.data(), bytes.size());
  if (ZSTD_isError(size)) throw Error(std::string("cannot compress: ") + ZSTD_getErrorName(size));
  return data.substr(0, size);
}

std::string compress(std::string_view bytes) { return Compressor().compress(bytes); }

std::optional<std::string> decompress(std::string_view data) {
  // The answers for "no frame" and "size unknown" lie above the limit too.
  const auto size = ZSTD_getFrameContentSize(data.data(), data.size());
  // The size comes from the data itself, so it is limited to 256 MiB before memory is set aside
  // for it.
  if (size > max_decompressed_size) return std::nullopt;
  std::string bytes(size, '\0');
  // An error code is a huge number and never equals `size`, so this one comparison catches errors
  // and short results alike.
  if (ZSTD_decompress(bytes.data(), bytes.size(), data.data(), data.size()) != size) return std::nullopt;
  return bytes;
}

}  // namespace loam
