/*
 * Brings the base game into being in one constructor. The parts with state are built first, and
 * some register their own nodes as they are built; the remaining nodes, tools, items and recipes
 * follow, with the handlers bound to those parts.
 */
#include "games/default/files/default/default.h"

#include "games/default/files/default/books.h"
#include "games/default/files/default/bookshelf.h"
#include "games/default/files/default/catalogue.h"
#include "games/default/files/default/chests.h"
#include "games/default/files/default/furnace.h"
#include "games/default/files/default/mapgen.h"
#include "games/default/files/default/saplings.h"
#include "games/default/files/default/snowballs.h"
#include "games/default/files/default/upkeep.h"

namespace loam {

/// The parts whose handlers need an object to live in.
struct Default::Parts {
  Builtin& builtin;
  Default& default_;
  const Creative& creative;

  // Members are built in this order, while Default's own parts_ is still null, so no constructor
  // here may call Default::mapgen().
  Upkeep upkeep{builtin, default_};
  Snowballs snowballs{builtin, creative};
  Saplings saplings{builtin, creative};
  Bookshelf bookshelf{builtin, default_};
  Chests chests{builtin, default_};
  Furnace furnace{builtin, default_};
  Books books{builtin};
  std::optional<DefaultMapgen> mapgen;
};

Default::Default(Builtin& builtin, Creative& creative)
    : Services(builtin), parts_(new Parts{builtin, *this, creative}) {
  create_split_slot(builtin);
  register_stone_nodes(builtin);
  register_soil_nodes(builtin, parts_->snowballs);
  register_tree_nodes(builtin, *this, parts_->saplings);
  register_plant_nodes(builtin);
  register_liquid_nodes(builtin);
  register_building_nodes(builtin, *this);
  register_base_tools(builtin);
  register_base_craftitems(builtin, parts_->snowballs);
  register_base_recipes(recipes);
  // Built only after the node registrations above; until then mapgen() has nothing to return.
  parts_->mapgen.emplace(builtin);
  register_base_aliases(builtin);
}

// Defined here, where Parts is a complete type, as its unique_ptr needs.
Default::~Default() = default;

DefaultMapgen& Default::mapgen() const { return *parts_->mapgen; }

}  // namespace loam
