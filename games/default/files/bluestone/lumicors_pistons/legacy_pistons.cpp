#include "games/default/files/bluestone/lumicors_pistons/legacy_pistons.h"

#include "engine/items/facing.h"

namespace loam {
namespace {

constexpr std::string_view variants[] = {"normal_off", "normal_on", "pusher_normal",
                                         "sticky_off", "sticky_on", "pusher_sticky"};

/// Where the ground lies for a node, by the axis of its facing.
constexpr NodePos ground_dirs[] = {{0, -1, 0}, {0, 0, -1}, {0, 0, 1}, {-1, 0, 0}, {1, 0, 0}, {0, 1, 0}};

/// `sign` is 1 for pistons whose back is to the ground, and -1 for the others.
void register_upgrade(Builtin& builtin, const std::string& pointing, int sign) {
  std::vector<std::string> names;
  for (std::string_view variant : variants)
    names.push_back(cat("lumicors_pistons:piston_", pointing, "_", variant));

  builtin.register_lbm({
      .name = cat("lumicors_pistons:replace_legacy_piston_", pointing),
      .nodenames = std::move(names),
      .action =
          [&engine = builtin.engine, pointing, sign](NodePos pos, Node node) {
            const NodePos back = ground_dirs[node.param2 / 4 % std::size(ground_dirs)] * sign;
            const std::string name = replace_all(engine.types.name(node), cat(pointing, "_"), "");
            engine.map.swap(pos, engine.types.node(name, dir_to_facedir(back.centre(), true)));
          },
  });
}

}  // namespace

void register_legacy_piston_upgrades(Builtin& builtin) {
  register_upgrade(builtin, "up", 1);
  register_upgrade(builtin, "down", -1);
}

}  // namespace loam
