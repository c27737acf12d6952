// Beds: lying down at night sets the respawn point, and when everybody sleeps the night is skipped.
#pragma once

#include "builtin/game/services.h"
#include "games/default/files/creative/creative.h"
#include "games/default/files/player_api/player_api.h"

namespace loam {

struct BedDef {
  std::string description;
  std::string inventory_image, wield_image;
  std::vector<Tile> tiles;
  std::string mesh;
  NodeShape selection_box, collision_box;
  /// Those of wood when absent.
  std::optional<NodeSounds> sounds;
  std::vector<std::vector<std::string>> recipe;
};

class Beds : Services {
 public:
  Beds(Builtin& builtin, Creative& creative, PlayerApi& player_api);

  /// A bed is one node that also covers the cell in front of it.
  void register_bed(std::string_view name, const BedDef& bed);

  /// The player lies down or gets up.
  void on_rightclick(NodePos pos, Player player);
  /// Not while somebody lies in it.
  bool can_dig(NodePos pos) const;
  void kick_players();
  void skip_night();

  void read_spawns();
  void save_spawns() const;
  /// Every sleeper will respawn where they lie.
  void set_spawns();

  struct Sleeper {
    NodePos bed_position;
    /// Where the player stood before.
    Vec3 pos;
  };
  ByName<Sleeper> sleepers;
  ByName<Vec3> spawn;

 private:
  NewWielded place(Use use, std::string_view name);
  void lay_down(Player player, NodePos pos);
  void stand_up(Player player);
  void get_up(Player player, Seat::Dismount why);
  void end_night_soon(bool show_forms);
  void end_night(bool show_forms);
  bool is_night_skip_enabled() const;
  bool is_majority(std::size_t count) const;
  void show_form(bool is_morning);
  void answer_form(const FormAnswer& answer);
  void count_those_who_stay();
  bool respawn(Player player) const;

  Creative& creative_;
  PlayerApi& player_api_;
};

}  // namespace loam
