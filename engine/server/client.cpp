/*
 * Turns a player's requests into changes of the world, each as a closure that ends in an outcome.
 * The closure runs through a common wrapper that first makes sure the player still has a session,
 * then works inside the engine's failure guard, and afterwards refreshes craft previews and the
 * land around the players. Requests that touch items or the world go through a second layer that
 * also checks whether the player may interact. A refusal is returned as a value; an exception is
 * caught by the guard and comes back as a refusal too.
 */
#include "engine/server/client.h"

#include <algorithm>

#include "engine/server/crafting.h"
#include "engine/server/item_moves.h"
#include "engine/server/player_checks.h"

namespace loam {
namespace {

constexpr std::size_t max_chat_length = 4096;

bool has_control_characters(std::string_view text) {
  // Read as unsigned, so the bytes of UTF-8 letters, 128 and up, do not turn negative and count as
  // control characters. A tab passes, a line break does not.
  return std::any_of(text.begin(), text.end(), [](unsigned char c) { return c < ' ' && c != '\t'; });
}

void broadcast(Engine& engine, const std::string& name, std::string_view message) {
  // A slip of the hand must not publish a password.
  if (trim(message).starts_with("/setpassword")) {
    engine.chat_send_player(name, "-!- A command begins with \"/\", without a blank before it.");
  } else if (!engine.accounts.has_privilege(name, "shout")) {
    engine.chat_send_player(name, "-!- You lack the privilege \"shout\".");
  } else {
    const std::string line = cat('<', name, "> ", message);
    engine.log.action("CHAT: ", line);
    engine.chat_send_all(line);
  }
}

}  // namespace

Outcome Client::serve(const std::function<Outcome()>& request) {
  if (!engine_->sessions.find(player_)) return Outcome::refused("the player has left; join first");
  Outcome outcome;
  const Outcome ran = engine_->run_guarded([&] {
    // A copy from before the request, to tell afterwards whether a player has joined, left or
    // entered another block.
    const std::vector<BlockPos> viewpoints = engine_->viewpoints();
    {
      // The inner scope ends the blame before the previews are updated, so what those handlers do
      // is not put down to this player.
      const Rollback::Blame blame(engine_->rollback, "player:" + player_.name());
      outcome = request();
    }
    update_craft_previews(*engine_);
    if (engine_->viewpoints() != viewpoints) engine_->prepare_land();
  });
  // When the guard caught a failure, the outcome was not filled in by the request, so the failure
  // is returned instead.
  return ran ? outcome : ran;
}

Outcome Client::interact(const std::function<Outcome()>& request) {
  return serve([&] {
    const Outcome allowed = check_can_interact(*engine_, player_);
    return allowed ? request() : allowed;
  });
}

// Needs an existing session and does not check for one; `serve` has made sure of it when a request
// begins.
Session& Client::session() const { return *engine_->sessions.find(player_); }

Outcome Client::leave() {
  return serve([&] {
    engine_->leave(player_);
    return Outcome::done();
  });
}

Outcome Client::respawn() {
  return serve([&] {
    if (player_.hp() > 0) return Outcome::refused("you are alive");
    engine_->objects.revive(player_);
    player_.detach();
    player_.set_velocity({});
    // The game may choose the place itself; the spawn point is used when its handler returns
    // false.
    if (!engine_->game().on_respawn(player_)) player_.set_pos(engine_->spawn_point());
    return Outcome::done();
  });
}

Outcome Client::say(std::string_view message) {
  return serve([&] {
    if (message.empty()) return Outcome::refused("there is nothing to say");
    if (message.size() > max_chat_length)
      return Outcome::refused(cat("a message has at most ", max_chat_length, " bytes"));
    if (has_control_characters(message)) return Outcome::refused("a message is one line of plain text");
    const std::string name = player_.name();
    if (!engine_->game().on_chat_message(name, message)) broadcast(*engine_, name, message);
    return Outcome::done();
  });
}

Outcome Client::look(double yaw, double pitch) {
  return serve([&] {
    if (!std::isfinite(yaw) || !std::isfinite(pitch))
      return Outcome::refused("an angle must be a finite number");
    // The remainder keeps the sign of the angle, so a negative one is lifted by a full turn: -pi/2
    // becomes 3pi/2, and 5pi becomes pi.
    const double turned = std::fmod(yaw, 2 * pi);
    player_.set_look_horizontal(turned < 0 ? turned + 2 * pi : turned);
    player_.set_look_vertical(std::clamp(pitch, -pi / 2, pi / 2));
    return Outcome::done();
  });
}

Outcome Client::hold_keys(const Controls& keys) {
  return serve([&] {
    player_.set_controls(keys);
    return Outcome::done();
  });
}

Outcome Client::wield(int slot) {
  return serve([&] {
    // The hotbar may be set wider than the list, so the smaller number counts. With 8 slots, 0 to
    // 7 are accepted, while the message counts from 1 to 8.
    const int slots = std::min(player_.hotbar().slots, player_.inventory().size("main"));
    if (slot < 0 || slot >= slots) return Outcome::refused(cat("the hotbar has the slots 1 to ", slots));
    player_.set_wield_index(slot);
    return Outcome::done();
  });
}

Outcome Client::drop() {
  return interact([&] {
    const int slot = player_.wield_index();
    const ItemStack stack = player_.wielded_item();
    if (stack.empty()) return Outcome::refused("your hand is empty");
    // Without a value the slot is left as it is; otherwise it receives what the drop gave back.
    if (const auto kept = drop_stack(*engine_, player_, stack))
      player_.inventory().set_stack("main", slot, *kept);
    return Outcome::done();
  });
}

Outcome Client::move(const SlotAddress& from, const SlotAddress& to, std::optional<int> count) {
  return interact([&] {
    if (count && *count < 1) return Outcome::refused("the count must be at least 1");
    const SlotRef source(*engine_, player_, from), target(*engine_, player_, to);
    if (Outcome open = source.check_access(); !open) return open;
    if (Outcome open = target.check_access(); !open) return open;
    if (!from.slot) return Outcome::refused("name the slot to take from");
    if (target.is_craft_preview()) return Outcome::refused("nothing can be put into the craft preview");
    // The count has no say in crafting: taking from the preview uses the grid once.
    return source.is_craft_preview() ? craft_once(*engine_, player_, target)
                                     : move_items(source, target, count);
  });
}

}  // namespace loam
