#include "games/default/files/bluestone/lumicors/conductor_states.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/core/text.h"

namespace loam {

int getstate(std::string_view name, std::span<const std::string> states) {
  const auto found = std::find(states.begin(), states.end(), name);
  if (found == states.end()) throw Error(cat(name, " doesn't mention itself in {", join(states, ", "), "}"));
  return static_cast<int>(found - states.begin()) + 1;
}

std::string getbinstate(std::string_view name, std::span<const std::string> states) {
  return dec2bin(getstate(name, states) - 1);
}

std::string dec2bin(unsigned number) { return cat(number > 1 ? dec2bin(number / 2) : "", number % 2); }

bool get_bit(std::string_view binary, int bit) {
  return bit <= std::ssize(binary) && binary[binary.size() - bit] == '1';
}

std::string set_bit(std::string_view binary, int bit, bool on) {
  const unsigned number = std::stoul(std::string(binary), nullptr, 2);
  const unsigned mask = 1u << (bit - 1);
  return dec2bin(on ? number | mask : number & ~mask);
}

}  // namespace loam
