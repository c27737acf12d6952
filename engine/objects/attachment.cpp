// Objects that ride on other objects.
#include "engine/objects/scene.h"

namespace loam {
namespace {

bool carries(const Object& carrier, const Object& object) {
  return &object == &carrier || (object.parent && carries(carrier, *object.parent));
}

bool can_attach(const Object* child, const Object* parent) {
  return child && parent && !child->leaving && !parent->leaving && !carries(*child, *parent);
}

}  // namespace

void ObjectRef::attach_to(ObjectRef parent, const Attachment& attachment) const {
  Object* child = Object::of(*this);
  Object* carrier = Object::of(parent);
  if (!can_attach(child, carrier)) return;
  if (child->parent != carrier) {
    detach();
    // The former parent's handler may have removed either of the two, or attached the child anew.
    if (child->parent || !can_attach(child, carrier)) return;
    child->parent = carrier;
    carrier->children.push_back(child->handle());
  }
  child->attachment = attachment;
  if (child->player) child->velocity = {};
  child->scene->table.place(*child, carrier->pos);
}

void ObjectRef::detach() const {
  // A copy, for the handler may well overwrite the handle that this is called on.
  const ObjectRef self = *this;
  Object* child = Object::of(self);
  if (!child || !child->parent) return;
  Object& carrier = *std::exchange(child->parent, nullptr);
  std::erase(carrier.children, self);
  const ModuleScope running(carrier.scene->log, carrier.scene->module_of(carrier));
  if (Entity* entity = carrier.entity.get()) entity->on_detach_child(self);
}

ObjectRef ObjectRef::parent() const {
  const Object* object = Object::of(*this);
  return object && object->parent ? object->parent->handle() : ObjectRef();
}

std::optional<Attachment> ObjectRef::attachment() const {
  if (!parent()) return std::nullopt;
  return Object::of(*this)->attachment;
}

std::vector<ObjectRef> ObjectRef::children() const {
  const Object* object = Object::of(*this);
  return object ? object->children : std::vector<ObjectRef>();
}

}  // namespace loam
