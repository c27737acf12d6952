#pragma once

#include <memory>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "builtin/game/builtin.h"

namespace loam {

/// The built-in layer and the modules, loaded onto an engine.
class Game {
 public:
  explicit Game(Engine& engine) : builtin(engine) {}

  /// Loads every module of the game, in order.
  void load_modules();

  /// Makes a module from the built-in layer and the modules that it needs.
  template <typename Module, typename... Needs>
  Module& load(std::string_view name, Needs&... needs) {
    builtin.load_module(
        name, [&] { modules_.emplace_back(typeid(Module), std::make_shared<Module>(builtin, needs...)); });
    return module<Module>();
  }

  /// A module that has been loaded.
  template <typename Module>
  Module& module() const {
    return *static_cast<Module*>(find(typeid(Module)));
  }

  Builtin builtin;

 private:
  void* find(std::type_index type) const;

  std::vector<std::pair<std::type_index, std::shared_ptr<void>>> modules_;
};

}  // namespace loam
