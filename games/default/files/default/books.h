#pragma once

#include "builtin/game/services.h"

namespace loam {

/// A blank book becomes a written one when it is saved. Its writer may edit it; others read it page by page.
class Books : Services {
 public:
  explicit Books(Builtin& builtin);

 private:
  /// Shows the editor or the reader, and gives the book with its old-style fields converted.
  ItemStack open(ItemStack book, Player player);
  void receive_fields(const FormAnswer& answer);
  void save(ItemStack held, Player writer, std::string_view title, std::string_view text);
  void turn_page(ItemStack held, Player reader, int pages);
};

}  // namespace loam
