/*
 * Cuts the bytes of a descriptor into lines. A call reads at most one chunk, and only when no
 * whole line is buffered; an unfinished line waits in the buffer for later calls.
 */
#include "host/line_reader.h"

#include <cerrno>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include "engine/core/error.h"
#include "engine/core/text.h"

namespace loam {

LineReader::LineReader(const std::filesystem::path& file) : owns_descriptor_(true) {
  // Opening a directory for reading can succeed, and only the reads would then fail.
  if (std::filesystem::is_directory(file)) throw Error(cat("the script ", file.string(), " is a directory"));
  descriptor_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor_ < 0) {
    // Taken first, since composing the message may change `errno`.
    const std::string cause = std::generic_category().message(errno);
    throw Error(cat("cannot read the script ", file.string(), ": ", cause));
  }
}

LineReader::~LineReader() {
  if (owns_descriptor_) ::close(descriptor_);
}

std::optional<std::string> LineReader::next(std::chrono::milliseconds patience) {
  if (!ended_ && !contains(buffer_, "\n")) read_more(patience);
  const std::size_t end = buffer_.find('\n');
  if (end == std::string::npos) {
    // Bounds the memory for an endless line, yet keeps 131072 bytes, still above the limit of
    // 65536, so the console refuses it.
    if (buffer_.size() > 2 * max_line_length) buffer_.resize(2 * max_line_length);
    return std::nullopt;
  }
  std::string line = buffer_.substr(0, end);
  buffer_.erase(0, end + 1);
  if (line.ends_with('\r')) line.pop_back();
  return line;
}

void LineReader::read_more(std::chrono::milliseconds patience) {
  pollfd awaited{.fd = descriptor_, .events = POLLIN};
  if (::poll(&awaited, 1, static_cast<int>(patience.count())) <= 0) return;

  std::array<char, 4096> bytes;
  const ssize_t count = ::read(descriptor_, bytes.data(), bytes.size());
  if (count > 0) {
    buffer_.append(bytes.data(), count);
  } else if (count == 0 || (errno != EINTR && errno != EAGAIN)) {
    ended_ = true;
    // Completes a last line that has no line break.
    if (!buffer_.empty()) buffer_ += '\n';
  }
}

}  // namespace loam
