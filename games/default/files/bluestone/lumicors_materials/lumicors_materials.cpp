/*
 * Registers the glue, the bluestone block and their recipes. The block is a receptor with a fixed
 * on state and has no off type, so it takes no handler for switching.
 */
#include "games/default/files/bluestone/lumicors_materials/lumicors_materials.h"

#include "games/default/files/default/sounds.h"

namespace loam {

CircuitMaterials::CircuitMaterials(Builtin& builtin, Lumicor& lumicor) : Services(builtin) {
  builtin.register_craftitem("lumicors_materials:glue",
                             {.description = "Glue", .inventory_image = "lumicors_glue.png"});
  recipes.add_cooking({.output = "lumicors_materials:glue 2", .input = "group:sapling", .time = 2});

  const std::string block = "lumicors_materials:bluestoneblock";
  // The receptor names no rules of its own and so keeps the defaults of `Receptor`. Unlike the
  // lamp, the block gives light all the time.
  builtin.register_node(block,
                        {
                            .description = "Bluestone Block",
                            .groups = {{"cracky", 1}},
                            .tiles = {"bluestone_block.png"},
                            .carries_light = true,
                            .light_source = light_max - 3,
                            .is_ground_content = false,
                            .sounds = node_sound_stone_defaults(),
                            .on_blast = lumicor.blast_handler(),
                            .extensions = {CircuitRole{.receptor = Receptor{.state = SignalState::on}}},
                        });
  // One row of three wires, used for all three rows. Nine wires make a block and a block gives
  // nine back, so crafting to and fro neither gains nor loses.
  const std::vector<std::string> wires(3, wire_item);
  recipes.add_shaped({block, {wires, wires, wires}});
  recipes.add_shaped({cat(wire_item, " 9"), {{block}}});
  builtin.register_alias("lumicors_torch:bluestoneblock", block);
}

}  // namespace loam
