// Opening, answering and closing forms.
#include <algorithm>

#include "engine/server/client.h"
#include "engine/server/node_form.h"
#include "engine/server/player_checks.h"

namespace loam {
namespace {

// In bytes, for the names and the texts of all fields together: 262144.
constexpr std::size_t max_answer_length = 256 * 1024;

std::size_t length_of(const Fields& fields) {
  std::size_t length = 0;
  for (const auto& [name, text] : fields) length += name.size() + text.size();
  return length;
}

// An exit button closes the form without the client having to send "quit"; the layout has to be
// parsed to know which fields are such buttons.
bool closes(const OpenForm& form, const Fields& fields) {
  const std::vector<FormElement> elements = parse_form_layout(form.layout);
  const auto is_pressed_exit = [&](const FormElement& element) {
    return element.is_exit_button() && fields.has(element.field());
  };
  return fields.has("quit") || std::any_of(elements.begin(), elements.end(), is_pressed_exit);
}

// A form that belongs to a node also needs the node within reach, which is checked again at each
// answer because the player may have moved.
Outcome check_can_answer(Engine& engine, Player player, const OpenForm& form) {
  if (Outcome allowed = check_can_interact(engine, player); !allowed) return allowed;
  return form.node ? check_node_in_reach(engine, player, *form.node) : Outcome::done();
}

}  // namespace

Outcome Client::open_inventory() {
  return serve([&] {
    if (player_.hp() <= 0) return Outcome::refused("you are dead; respawn first");
    // The flag makes `open_form` fetch the layout anew, so a later change of the inventory form is
    // noticed.
    engine_->show_form(player_, {.layout = player_.inventory_form(), .is_inventory = true});
    return Outcome::done();
  });
}

std::optional<OpenForm> Client::open_form() const {
  const Session* session = engine_->sessions.find(player_);
  if (!session || !session->form) return std::nullopt;
  // A node's form is read from the map as it is now, not as it was when shown, and is gone when
  // the node no longer offers one.
  if (session->form->node) return node_form(engine_->map, *session->form->node);
  OpenForm form = *session->form;
  if (form.is_inventory) form.layout = player_.inventory_form();
  return form;
}

Outcome Client::send_fields(const Fields& fields) {
  return serve([&] {
    const auto form = open_form();
    if (!form) return Outcome::refused("no form is open");
    if (Outcome allowed = check_can_answer(*engine_, player_, *form); !allowed) return allowed;
    if (length_of(fields) > max_answer_length) return Outcome::refused("the answer is too long");

    Fields sent = fields;
    if (closes(*form, fields)) {
      sent.set("quit", "true");
      // Forgotten before the answer is delivered, so that a form which the handler opens in reply
      // stays open. The answer uses the local copy.
      session().form.reset();
    }
    answer(*form, sent);

    // The handler may have changed the layout. It is compared with the one last shown, and showing
    // the new one stores it, so an unchanged form is not sent again.
    if (const auto now = open_form(); now && now->layout != session().form->layout)
      engine_->show_form(player_, *now);
    return Outcome::done();
  });
}

Outcome Client::close_form() {
  return serve([&] {
    const auto form = open_form();
    if (!form) return Outcome::refused("no form is open");
    session().form.reset();
    // A form can always be closed, but a node hears of it only from somebody who could still use it.
    if (!form->node || check_can_answer(*engine_, player_, *form)) answer(*form, {{"quit", "true"}});
    return Outcome::done();
  });
}

// A form without a node goes to the game under its name; one with a node goes to the handler of
// whatever node stands there now.
void Client::answer(const OpenForm& form, const Fields& fields) {
  if (!form.node) return engine_->game().on_form_answer({player_, form.name, fields});
  const NodeDef& def = engine_->map.def_at(*form.node);
  const ModuleScope running(engine_->log, def.mod_origin);
  if (def.on_receive_fields) def.on_receive_fields({*form.node, fields, player_});
}

}  // namespace loam
