/*
 * Reads memory use from two sources: the allocator's own counters for this process, and the status
 * file under /proc for a process given by its id or "self".
 */
#include "bench/memory.h"

#include <fstream>

#include <malloc.h>

#include "engine/core/error.h"
#include "engine/core/text.h"

namespace loam {

double heap_bytes() {
  const auto heap = mallinfo2();
  // Large blocks that the allocator maps on their own are counted only in `hblkhd`, so both are
  // needed.
  return static_cast<double>(heap.uordblks + heap.hblkhd);
}

namespace {

double status_bytes(const std::string& process, std::string_view field) {
  std::ifstream status(cat("/proc/", process, "/status"));
  for (std::string word; status >> word;) {
    if (double kibibytes = 0; word == field && status >> kibibytes) return kibibytes * 1024;
  }
  // Reached too when the process is gone, since the file then does not open.
  throw Error(cat("The system does not tell a process's ", field));
}

}  // namespace

double resident_bytes(const std::string& process) { return status_bytes(process, "VmRSS:"); }

double peak_resident_bytes(const std::string& process) { return status_bytes(process, "VmHWM:"); }

}  // namespace loam
