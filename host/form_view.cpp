/*
 * Renders a form as lines of text that name buttons, fields and slots the way a reply must. The
 * layout is parsed once into elements, which are described in their order; a description may
 * search the whole list for another element that adds a tooltip, a picture or a hint. Slot
 * contents are read from the inventories during the call, so the text shows their state at that
 * moment.
 */
#include "host/form_view.h"

#include <algorithm>

#include "engine/server/client.h"
#include "engine/server/form_layout.h"

namespace loam {
namespace {

std::string describe_stack(const ItemStack& stack) {
  // Rounded up, so that only a new tool looks new.
  const int worn_percent = (stack.wear() * 100 + max_wear - 1) / max_wear;
  // Wear 0 gives 0 percent and no suffix, while wear 1 already gives at least 1 percent.
  return cat(stack.name(), stack.count() > 1 ? cat(' ', stack.count()) : "",
             worn_percent > 0 ? cat(", ", worn_percent, "% worn") : "");
}

class FormView {
 public:
  FormView(Engine& engine, Player viewer, std::string_view layout)
      : engine_(engine), viewer_(viewer), elements_(parse_form_layout(layout)) {}

  std::string text() const {
    std::string text = "Form (answer with `fields BUTTON= FIELD=TEXT`, `move` or `close`):";
    for (const FormElement& element : elements_) {
      if (const std::string line = describe(element); !line.empty())
        text += replace_all("\n" + line, "\n", "\n  ");
    }
    return text;
  }

 private:
  struct Holder {
    Inventory inventory;
    /// What comes before the list's name in a slot's address.
    std::string prefix;
  };

  // An empty result means that the element has nothing to tell, and `text` leaves it out.
  std::string describe(const FormElement& element) const {
    if (element.type == "label") return std::string(element.argument(1));
    if (element.type == "table") {
      const std::string_view color_and_text = element.argument(3);
      // Drops what stands before the first comma. Without a comma `find` gives `npos`, and adding
      // 1 wraps to 0, so the whole argument is kept.
      return std::string(color_and_text.substr(color_and_text.find(',') + 1));
    }
    if (element.type == "item_image") return describe_picture(element);
    if (element.type == "list") return describe_slots(element);
    if (element.is_button())
      return cat("button ", element.field(), caption(element), element.is_exit_button() ? ", closes" : "");
    if (!element.is_text_input()) return "";
    // An input without a name cannot be answered, so it is shown as mere text. Trimming removes
    // the line break when the label or the text is missing.
    if (element.field().empty()) return std::string(trim(cat(element.label(), '\n', element.argument(4))));
    return cat("field ", element.field(), caption(element), ": ", quote_text(element.argument(4)),
               enter_hint(element));
  }

  template <typename Test>
  const FormElement* find(Test test) const {
    // The pointer leads into `elements_`, which does not change after construction, so it holds as
    // long as the view does.
    const auto found = std::find_if(elements_.begin(), elements_.end(), test);
    return found == elements_.end() ? nullptr : &*found;
  }

  /// An element of that type which says more about the button or text input.
  const FormElement* note_on(const FormElement& element, std::string_view type) const {
    return find(
        [&](const FormElement& note) { return note.type == type && note.argument(0) == element.field(); });
  }

  /// A picture on a button is left out: the button's caption says it.
  std::string describe_picture(const FormElement& picture) const {
    // A picture counts as being on a button when the first arguments of both are equal.
    const bool is_on_a_button = find([&](const FormElement& other) {
      return other.is_button() && other.argument(0) == picture.argument(0);
    });
    return is_on_a_button || picture.argument(2).empty() ? "" : cat("picture of ", picture.argument(2));
  }

  std::string enter_hint(const FormElement& input) const {
    if (!note_on(input, "keep_open_on_enter")) return "";
    return cat("\n  give it along with a button, or with key_enter_field=", input.field(), " to press Enter");
  }

  /// The label, or else the tooltip.
  std::string caption(const FormElement& element) const {
    const FormElement* tooltip = note_on(element, "tooltip");
    const std::string_view words =
        element.label().empty() && tooltip ? tooltip->argument(1) : element.label();
    return words.empty() ? "" : cat(" (", words, ')');
  }

  Holder holder(std::string_view owner) const {
    // The viewer's own slots are addressed without a prefix, as in `main:1`.
    if (owner == "viewer") return {viewer_.inventory(), ""};
    // For `shared:chest` the detail is `chest`, and the prefix becomes `@chest:`.
    const std::string_view detail = owner.substr(owner.find(':') + 1);
    if (owner.starts_with("shared:")) {
      return {engine_.shared_inventories.find(detail).value_or(Inventory()), cat('@', detail, ':')};
    }
    // The node of the viewer's open form is the default, and a position in the owner's detail
    // overrides it. Node 1,2,3 gives the prefix `1,2,3:`. With neither, the holder stays empty.
    std::optional<NodePos> node = Client(engine_, viewer_).open_form().value_or(OpenForm()).node;
    if (const auto named = parse_pos(detail)) node = round_to_node(*named);
    if (!node) return {};
    return {engine_.map.inventory(*node), cat(node->x, ',', node->y, ',', node->z, ':')};
  }

  std::string describe_slots(const FormElement& element) const {
    const auto [inventory, prefix] = holder(element.argument(0));
    const std::string_view list = element.argument(1);
    double shown = 1;
    // The sides are multiplied: `8,4` shows 32 slots. A side that is no number counts as 0, so
    // that nothing is shown.
    for (std::string_view side : split(element.argument(3), ',')) shown *= parse_number(side).value_or(0);
    const int first = parse_int(element.argument(4)).value_or(0);
    // The list may be shorter than the area drawn for it: 32 places for a list of 20 end at slot
    // 20.
    const int end = std::min(round_half_up(first + shown), inventory.size(list));
    if (first >= end) return "";

    std::string items;
    for (int slot = first; slot < end; ++slot) {
      const ItemStack stack = inventory.stack(list, slot);
      if (!stack.empty()) items += cat("\n  ", slot + 1, ": ", describe_stack(stack));
    }
    // Indexes from 0 up to but not including 32 read `1-32`, since `end` is already the last
    // number when counting from 1. A single slot gets no range.
    return cat("slots ", prefix, list, ':', first + 1, end > first + 1 ? cat('-', end) : "",
               items.empty() ? ", empty" : items);
  }

  Engine& engine_;
  Player viewer_;
  std::vector<FormElement> elements_;
};

}  // namespace

std::string describe_form(Engine& engine, Player viewer, std::string_view layout) {
  return layout.empty() ? "The form closes." : FormView(engine, viewer, layout).text();
}

}  // namespace loam
