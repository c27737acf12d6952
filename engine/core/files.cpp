/*
 * Reads and replaces whole files through POSIX calls, and gives a world's directory its own view
 * of them. `WorldFiles` turns a name into a path and passes reading and writing on to the free
 * functions. Failed reads throw, failed writes come back as a refusal, and both take their reason
 * from `errno`, so nothing may disturb it before `failure` has run.
 */
#include "engine/core/files.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace loam {
namespace {

// Owns one descriptor and closes it at the end of the scope. A failed open leaves it negative,
// with the cause in `errno`.
class OpenFile {
 public:
  OpenFile(const std::filesystem::path& path, int flags, mode_t mode = 0)
      : descriptor_(::open(path.c_str(), flags | O_CLOEXEC, mode)) {}
  // A copy would close the same descriptor a second time.
  OpenFile(const OpenFile&) = delete;
  ~OpenFile() {
    if (is_open()) ::close(descriptor_);
  }

  bool is_open() const { return descriptor_ >= 0; }
  bool sync() const { return ::fsync(descriptor_) == 0; }

  bool read_all(std::string& content) const {
    std::array<char, 16384> buffer;
    while (true) {
      const ssize_t count = ::read(descriptor_, buffer.data(), buffer.size());
      if (count == 0) return true;
      // A call that a signal interrupted is simply made again.
      if (count < 0 && errno != EINTR) return false;
      if (count > 0) content.append(buffer.data(), count);
    }
  }

  bool write_all(std::string_view content) const {
    while (!content.empty()) {
      const ssize_t count = ::write(descriptor_, content.data(), content.size());
      if (count < 0 && errno != EINTR) return false;
      // The system may take only a part, so the loop goes on with what is left.
      if (count > 0) content.remove_prefix(count);
    }
    return true;
  }

 private:
  int descriptor_;
};

std::string failure(std::string_view verb, const std::filesystem::path& path) {
  // Read first, since putting the message together may change `errno`.
  const std::string cause = std::generic_category().message(errno);
  return cat("cannot ", verb, ' ', path.string(), ": ", cause);
}

/// Makes a rename last. Some file systems cannot; the file is whole either way.
void sync_directory_of(const std::filesystem::path& path) {
  // A bare file name has no parent path and lies in the current directory.
  const OpenFile directory(path.has_parent_path() ? path.parent_path() : ".", O_RDONLY | O_DIRECTORY);
  if (directory.is_open()) directory.sync();
}

}  // namespace

std::optional<std::string> read_file(const std::filesystem::path& path) {
  const OpenFile file(path, O_RDONLY);
  // Only a missing file is an ordinary answer; a lack of permission, for one, throws below.
  if (!file.is_open() && errno == ENOENT) return std::nullopt;
  std::string content;
  if (!file.is_open() || !file.read_all(content)) throw Error(failure("read", path));
  return content;
}

Outcome write_file(const std::filesystem::path& path, std::string_view content, Readers readers) {
  const std::string temporary = path.string() + ".tmp";
  // One left by a crash would keep its own permissions.
  ::unlink(temporary.c_str());
  // O_EXCL makes the open fail if the name has come back since the unlink. The process's umask
  // still narrows the mode.
  const OpenFile file(temporary, O_WRONLY | O_CREAT | O_EXCL, readers == Readers::owner_only ? 0600 : 0666);
  // The content is synced before the rename. The other way round, a crash could leave the final
  // name on a file that is not fully written.
  if (!file.is_open() || !file.write_all(content) || !file.sync() ||
      ::rename(temporary.c_str(), path.c_str()) != 0) {
    // Made before the unlink, which could overwrite `errno`.
    std::string reason = failure("write", path);
    ::unlink(temporary.c_str());
    return Outcome::refused(std::move(reason));
  }
  sync_directory_of(path);
  return Outcome::done();
}

WorldFiles::WorldFiles(std::filesystem::path directory, const Log& log)
    : directory_(std::move(directory)), log_(log) {}

std::filesystem::path WorldFiles::path(std::string_view name) const { return directory_ / name; }

std::optional<std::string> WorldFiles::read(std::string_view name) const { return read_file(path(name)); }

Outcome WorldFiles::write(std::string_view name, std::string_view content, Readers readers) const {
  return write_file(path(name), content, readers);
}

void WorldFiles::remove(std::string_view name) const {
  // With an error code nothing is thrown, and a file that does not exist is no error.
  std::error_code error;
  std::filesystem::remove(path(name), error);
  if (error) log_.error("cannot remove ", path(name).string(), ": ", error.message());
}

void WorldFiles::set_aside(std::string_view name) const {
  std::string aside = cat(name, ".damaged");
  // For "map" this tries "map.damaged", then "map.damaged.2", "map.damaged.3" and so on.
  for (int number = 2; std::filesystem::exists(path(aside)); ++number) aside = cat(name, ".damaged.", number);

  std::error_code error;
  std::filesystem::rename(path(name), path(aside), error);
  // Going on would leave the damaged file under its own name, where the next write replaces it.
  if (error) throw Error(cat(path(name).string(), " is damaged and cannot be set aside: ", error.message()));
  log_.warning(path(name).string(), " is damaged; it was set aside as ", aside);
}

}  // namespace loam
