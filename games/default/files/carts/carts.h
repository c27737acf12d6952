// Rails, and the carts that ride them node by node. Circuits switch the powered, brake and start-stop rails,
// which tell a cart what to do through their metadata; a detector rail feeds a circuit when a cart passes.
#pragma once

#include "builtin/game/services.h"
#include "games/default/files/bluestone/lumicors/lumicors.h"
#include "games/default/files/carts/track.h"
#include "games/default/files/creative/creative.h"
#include "games/default/files/player_api/player_api.h"

namespace loam {

/// The name of both the item and the entity.
inline constexpr const char* cart_name = "carts:cart";

/// A rail's metadata field: a tenth of the acceleration that it gives a cart, or `rail_halt`.
inline constexpr std::string_view rail_acceleration_field = "cart_acceleration";
inline constexpr std::string_view rail_halt = "halt";

class Carts : Services, public Track {
 public:
  Carts(Builtin& builtin, Creative& creative, Lumicor& lumicor, PlayerApi& player_api);

  /// Makes the node a flat rail. Its tiles are the straight piece, the curve, the junction and the crossing.
  void register_rail(std::string_view name, NodeDef def);
  static Groups get_rail_groups(const Groups& extra = {});
  /// Sets the rail's acceleration and starts the carts that stand on it.
  void boost_rail(NodePos pos, double amount);

  /// Seats the player on the object, or with a handle on nothing sets the player free; nothing happens when
  /// the player is already as asked, so that one on a seat or in a bed stays there.
  void manage_attachment(Player player, ObjectRef seat);

  /// Runs for every rail that a cart handles.
  std::function<void(ObjectRef cart, NodePos pos, double distance)> on_rail_step;
  void signal_detector_rail(NodePos pos);
  void turnoff_detector_rail(NodePos pos);

  /// In nodes a second.
  double speed_max = 12;
  /// A driver's punch does nothing above this speed, so -1 turns it off.
  double punch_speed_max = 8;

 private:
  void register_rails();
  void register_detector_rail();
  void register_cart();
  NewWielded place_cart(Use use);
  /// False when there is no detector rail.
  bool switch_detector_rail(NodePos pos, SignalState state);

  /// The four tiles whose names end in the suffix.
  static std::vector<Tile> rail_tiles(std::string_view suffix);

  Creative& creative_;
  Lumicor& lumicor_;
  PlayerApi& player_api_;
  const NodeSet& detectors_ = types.node_set({"group:detector_rail"});
};

}  // namespace loam
