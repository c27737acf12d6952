#include "games/default/files/bluestone/bluestone_torch/bluestone_torch.h"

namespace loam {

BluestoneTorch::BluestoneTorch(Builtin& builtin, Default& default_, Lumicor& lumicor) : Services(builtin) {
  const std::string torch = "bluestone_torch:torch";
  default_.register_torch(
      torch,
      {
          .description = "Bluestone Torch",
          .groups =
              {{"choppy", 2}, {"dig_immediate", 3}, {"flammable", 1}, {"attached_node", 1}, {"torch", 1}},
          .inventory_image = "bluestone_torch.png",
          .wield_image = "bluestone_torch.png",
          .tiles = {"bluestone_torch.png"},
          .light_source = 10,
          .sounds = node_sound_wood_defaults(),
          .on_blast = lumicor.blast_handler(),
          .extensions = {CircuitRole{.receptor = Receptor{.state = SignalState::on}}},
      });
  recipes.add_shaped({cat(torch, " 4"), {{wire_item}, {"default:stick"}}});

  builtin.register_alias("lumicors_torch:lumicor_torch_off", torch);
  builtin.register_alias("lumicors_torch:lumicor_torch_on", torch);
}

}  // namespace loam
