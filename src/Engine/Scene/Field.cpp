/*
 * Makes fields known to their component and holds the part of references that does not depend on
 * the target's type. A link pairs a handle, which tells whether the target still lives, with a
 * pointer already cast to the wanted type.
 */
#include "Engine/Scene/Field.h"

#include "Core/Log.h"
#include "Engine/Scene/SceneObject.h"

namespace Vorlan::Engine {

// Members are constructed in declaration order, and so are listed in it; `SceneObject::Clone`
// pairs fields by that index.
FieldBase::FieldBase(Component* owner, std::string_view name) : name_(name) { owner->fields_.push_back(this); }

ReferenceBase::ReferenceBase(Component* owner, std::string_view name, const Kind& kind, Count count)
    : FieldBase(owner, name), owner_(*owner), kind_(kind), count_(count) {}

void ReferenceBase::Load(const FieldSource& source) {
  const std::vector<SceneObject*> objects = source.Objects();
  if (objects.empty() && count_ == Count::One) Fail("no {} with id=\"{}\" lies within it", ShortTypeName(kind_.id), Name());
  if (objects.size() > 1 && count_ != Count::Many) Fail("{} objects have its id", objects.size());

  for (SceneObject* object : objects) {
    // The object itself is tried first, then its components in order, and the first match wins.
    Destructible* target = kind_.cast(*object) ? object : nullptr;
    for (const auto& component : object->Components()) {
      if (!target && kind_.cast(*component)) target = component.get();
    }
    if (!target) Fail("{} is no {}", object->Name(), ShortTypeName(kind_.id));
    Add(*target);
  }
}

void ReferenceBase::CopyFrom(const FieldBase& source, const CloneMap& copies) {
  targets_ = static_cast<const ReferenceBase&>(source).targets_;
  for (Link& link : targets_) {
    // Targets inside the cloned subtree are replaced by their copies, while those outside it stay
    // shared with the source.
    if (const auto copy = copies.find(link.owner.Get()); copy != copies.end()) link = {copy->second, kind_.cast(*copy->second)};
  }
}

void* ReferenceBase::Peek(std::size_t index) const {
  return index < targets_.size() && targets_[index].owner ? targets_[index].typed : nullptr;
}

void* ReferenceBase::Target(std::size_t index) const {
  if (void* target = Peek(index)) return target;
  Fail("{} of {} {}.", count_ == Count::Many ? fmt::format("{}[{}]", Name(), index) : std::string(Name()), owner_.Object().Path(),
       index < targets_.size() ? "has been destroyed" : "is missing");
}

void ReferenceBase::Reset(Destructible* target) {
  targets_.clear();
  if (target) Add(*target);
}

void ReferenceBase::Add(Destructible& target) { targets_.push_back({target, kind_.cast(target)}); }

}  // namespace Vorlan::Engine
