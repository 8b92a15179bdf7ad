/*
 * Moves a component through its life, from registration and injection to waking, running and
 * retirement. `RefreshState` is the centre: it compares the flags with the state they call for and
 * runs the hooks that make up the difference.
 */
#include "Engine/Scene/Component.h"

#include <boost/core/demangle.hpp>
#include <map>

#include "Core/Log.h"
#include "Engine/Scene/Stage.h"

namespace Vorlan::Engine {
namespace {

std::multimap<std::string, const ComponentType*, std::less<>>& Registry() {
  // A local static exists as soon as the first registration needs it, whatever order the source
  // files initialise in. Duplicates are kept here and reported by `Named`.
  static std::multimap<std::string, const ComponentType*, std::less<>> registry;
  return registry;
}

}  // namespace

std::string ShortTypeName(const std::type_info& type) {
  std::string name = boost::core::demangle(type.name());
  if (name.ends_with('*')) name.pop_back();
  // Searching back from the first "<" ignores colons in template arguments: "A::B<C::D>" gives
  // "B<C::D>". Without "<" the whole name is searched.
  const std::size_t colon = name.rfind(':', name.find('<'));
  return colon == std::string::npos ? name : name.substr(colon + 1);
}

void FailOnEmptyHandle(const std::type_info& type) { Fail("The {} is missing or has been destroyed.", ShortTypeName(type)); }

bool ComponentType::Register(std::string_view name, const ComponentType& type) {
  Registry().emplace(name, &type);
  return true;
}

const ComponentType* ComponentType::Named(std::string_view name) {
  if (Registry().count(name) > 1) Fail("two component classes are named {}; give one a VORLAN_COMPONENT_AS", name);
  const auto found = Registry().find(name);
  return found == Registry().end() ? nullptr : found->second;
}

Component::~Component() = default;

void Component::SetActive(bool active) { object_->SetActive(active); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  object_->MarkLayoutDirty();
  RefreshState();
}

Stage& Component::GetStage() const {
  if (stage_) return *stage_;
  Stage* stage = object_->GetStage();
  if (!stage) Fail("{} on {} is in no scene.", ShortTypeName(type_->id), object_->Name());
  return *stage;
}

FrameLoop& Component::Loop() const { return GetStage().Loop(); }

void Component::DestroyComponent() {
  // On a stage the component is only queued, so a hook may call this on itself. Otherwise the
  // erase below deletes `this`, and no member may be touched after it.
  if (Stage* stage = object_->GetStage()) return stage->doomedComponents_.emplace_back(this), void();
  // A template's component has run no hook.
  std::erase_if(object_->components_, [this](const auto& other) { return other.get() == this; });
}

FieldBase* Component::FindField(std::string_view name) const {
  const auto found = std::find_if(fields_.begin(), fields_.end(), [&](const FieldBase* field) { return field->Name() == name; });
  return found == fields_.end() ? nullptr : *found;
}

void Component::Call(void (Component::*hook)()) {
  try {
    (this->*hook)();
  } catch (const std::exception& error) {
    Log::Error("{} on {}: {}", ShortTypeName(type_->id), object_->Path(), error.what());
  }
}

void Component::Inject(Container& container) {
  if (!std::exchange(injected_, true)) type_->inject(*this, container);
}

// Any hook may switch the object or the component again, so each step looks at the state afresh.
void Component::RefreshState() {
  // The flag is set before `Awake` runs, so a nested call from that hook cannot wake the component
  // twice.
  if (object_->ActiveInHierarchy() && !retired_ && !std::exchange(awake_, true)) {
    stage_ = object_->GetStage();
    Call(&Component::Awake);
  }
  if (!object_->ActiveInHierarchy()) whileActive_.Clear();

  const bool shouldRun = enabled_ && !retired_ && object_->ActiveInHierarchy();
  // `running_` also changes before its hook. If `OnEnable` disables the component, the nested call
  // sees true against false and runs `OnDisable`.
  if (std::exchange(running_, shouldRun) == shouldRun) return;
  if (shouldRun) object_->GetStage()->Schedule(*this);
  Call(shouldRun ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Retire() {
  if (std::exchange(retired_, true)) return;
  // With `retired_` set, this runs `OnDisable` on a running component, so that it comes before
  // `OnDestroy`.
  RefreshState();
  if (awake_) Call(&Component::OnDestroy);
  whileActive_.End();
  lifetime_.End();
}

}  // namespace Vorlan::Engine
