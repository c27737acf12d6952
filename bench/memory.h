#pragma once

#include <string>

namespace loam {

/// What the allocator has handed out and not got back.
double heap_bytes();

/// What a process holds in memory now, its code included.
double resident_bytes(const std::string& process = "self");
/// The most memory that a process has held, its code included.
double peak_resident_bytes(const std::string& process = "self");

}  // namespace loam
