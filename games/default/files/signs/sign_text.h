#pragma once

#include "builtin/game/services.h"

namespace loam {

/// The picture of a sign's text. The text itself is kept in the sign's metadata.
class SignText : public Entity, Services {
 public:
  static constexpr std::string_view type_name = "signs:sign_text";

  static void register_type(Builtin& builtin);
  using Services::Services;

  void show(std::string_view text);

  void on_activate(std::string_view saved, double) override { show(saved); }
  std::string snapshot() const override;
};

}  // namespace loam
