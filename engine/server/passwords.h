#pragma once

#include <string>
#include <string_view>

namespace loam {

/// Salted and slow on purpose. The empty password has the empty hash.
std::string hash_password(std::string_view password);
bool password_matches(const std::string& hash, std::string_view password);

}  // namespace loam
