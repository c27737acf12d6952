// The state of a conductor with several groups, as binary digits. Bit 1 is the last digit and the first
// group.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace loam {

/// The place of the name in the list, from 1. Throws `Error` when it is missing.
int getstate(std::string_view name, std::span<const std::string> states);
std::string getbinstate(std::string_view name, std::span<const std::string> states);

/// Without leading zeros.
std::string dec2bin(unsigned number);
bool get_bit(std::string_view binary, int bit = 1);
std::string set_bit(std::string_view binary, int bit, bool on);

}  // namespace loam
