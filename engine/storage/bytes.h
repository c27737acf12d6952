// The binary forms in the database: little-endian numbers, counted texts, compression with a checksum.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace loam {

class ByteWriter {
 public:
  void u8(std::uint8_t number);
  void u16(std::uint16_t number);
  void u32(std::uint32_t number);
  void f64(double number);
  void text(std::string_view text);
  void raw(std::string_view bytes);
  /// Room for that many bytes more, so that a long record is not copied as it grows.
  void reserve(std::size_t more) { bytes_.reserve(bytes_.size() + more); }
  /// Keeps the room.
  void clear() { bytes_.clear(); }

  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

/// Reading past the end, or a number that is not finite, throws `Error`.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : rest_(bytes) {}

  std::uint8_t u8();
  std::uint16_t u16();
  std::uint32_t u32();
  double f64();
  std::string_view text();
  std::string_view raw(std::size_t length);
  bool at_end() const { return rest_.empty(); }

 private:
  std::string_view rest_;
};

/// Keeps its working memory from one call to the next: setting that up costs more than compressing a small
/// row.
class Compressor {
 public:
  /// A level below 1 compresses faster, and a little less.
  explicit Compressor(int level = 1);
  Compressor(const Compressor&) = delete;
  ~Compressor();

  std::string compress(std::string_view bytes);

 private:
  struct Context;
  std::unique_ptr<Context> context_;
};

std::string compress(std::string_view bytes);
/// Nothing when the data is truncated, altered or absurdly large.
std::optional<std::string> decompress(std::string_view data);

}  // namespace loam
