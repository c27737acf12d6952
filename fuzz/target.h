// What the libFuzzer targets share. Each .cpp file of this folder is one target; stress/fuzz runs them.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string_view>

namespace loam {

/// Each target defines it. Any input may be refused; none may crash, hang, leak or break a property.
void fuzz(std::string_view input);

inline void must(bool holds, std::string_view property, std::string_view evidence = {}) {
  if (holds) return;
  std::cerr << "Broken property: " << property << '\n' << evidence << std::endl;
  std::abort();
}

}  // namespace loam

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  loam::fuzz({reinterpret_cast<const char*>(data), size});
  return 0;
}
