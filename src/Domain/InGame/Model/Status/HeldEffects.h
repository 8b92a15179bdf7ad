#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "Core/Lifetime.h"
#include "Core/Reactive/ReactiveCollection.h"
#include "Domain/InGame/Model/Effect/Guid.h"

namespace Vorlan::Domain::InGame::Model {

/// The running copies of one family of effects on one unit, in the order of adding.
template <class Effect>
class HeldEffects {
 public:
  [[nodiscard]] const ReactiveCollection<std::shared_ptr<Effect>>& Items() const { return items_; }
  /// Publishes after an effect was added and after one or more were removed.
  [[nodiscard]] Stream<> OnChanged() const { return changed_; }
  /// Asked of every unit within an aura on every frame, so it reads the definitions' identities rather than the copies.
  [[nodiscard]] bool HoldsCopyOf(const Effect& definition) const {
    return std::ranges::find(guids_, definition.Guid()) != guids_.end();
  }

  /// Holds `copy` until it ends; one that is not stackable replaces the copies of its definition. Refuses a copy that is already
  /// over, and every copy once disposed.
  bool Hold(std::shared_ptr<Effect> copy) {
    if (copy->IsOver()) return false;
    if (!copy->IsStackable()) RemoveCopiesOf(*copy);
    if (lifetime_.IsEnded()) return false;
    guids_.push_back(copy->Guid());
    items_.Add(copy);
    copy->OnEnded().Subscribe(lifetime_, [this, &ended = *copy] { Remove(ended); });
    NoticeChanged();
    return true;
  }

  bool Remove(const Effect& copy) {
    return RemoveIf([&](const Effect& held) { return &held == &copy; });
  }

  bool RemoveCopiesOf(const Effect& definition) {
    return RemoveIf([guid = definition.Guid()](const Effect& held) { return held.Guid() == guid; });
  }

  /// Terminates and removes the effects that match, and returns whether there were any.
  template <class Predicate>
  bool RemoveIf(Predicate matches) {
    if (lifetime_.IsEnded()) return false;
    std::vector<std::shared_ptr<Effect>> leaving;
    std::ranges::copy_if(items_, std::back_inserter(leaving), [&](const auto& held) { return matches(*held); });
    if (leaving.empty()) return false;
    for (const auto& effect : leaving) effect->Terminate();
    for (const auto& effect : leaving) {
      // A handler of an earlier removal may have taken this one out already.
      const auto found = std::ranges::find(items_, effect);
      if (found == items_.end()) continue;
      const auto index = found - items_.begin();
      guids_.erase(guids_.begin() + index);
      items_.RemoveAt(static_cast<int>(index));
    }
    NoticeChanged();
    return true;
  }

  void NoticeChanged() { changed_.OnNext(); }

  /// Stops every effect, silently. They stay readable.
  void Dispose() {
    for (const auto& held : items_) held->Terminate();
    changed_.Dispose();
    items_.Dispose();
    lifetime_.End();
  }

 private:
  ReactiveCollection<std::shared_ptr<Effect>> items_;
  /// Those of `items_`, in the same order; changed before the items, which report their changes.
  std::vector<Guid> guids_;
  Subject<> changed_;
  Lifetime lifetime_;
};

}  // namespace Vorlan::Domain::InGame::Model
