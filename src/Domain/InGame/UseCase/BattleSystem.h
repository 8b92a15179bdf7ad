#pragma once

#include "Core/Container.h"
#include "Core/Lifetime.h"
#include "Domain/InGame/Model/Flow/InGameMode.h"
#include "Domain/InGame/Model/Flow/InGameTime.h"
#include "Domain/InGame/Model/Unit/SpawnedUnitList.h"
#include "Domain/InGame/Model/Unit/UnitContract.h"

namespace Vorlan::Domain::InGame::UseCase {

// The systems are the verbs of the battle and the model is its nouns: hardly a line here does without them.
using namespace Model;

/// A system that runs on every tick of the battle clock, in every mode. It joins the clock when its container initialises it, so
/// the order within a tick is the order of binding, whoever caused the system to be made.
class TickSystem : public Subscriber, public IInitializable {
 public:
  void Initialize() final {
    time_.OnUpdate().Subscribe(lifetime_, [this] {
      if (IsActive()) Tick();
    });
  }

 protected:
  explicit TickSystem(const IInGameTime& time) : time_(time) {}

  const IInGameTime& time_;

 private:
  [[nodiscard]] virtual bool IsActive() const { return true; }
  virtual void Tick() = 0;
};

/// A system that runs only on the ticks whose mode is `Play`.
class PlaySystem : public TickSystem {
 protected:
  PlaySystem(const IInGameTime& time, const IReadOnlyInGameModeStatus& mode) : TickSystem(time), mode_(mode.Mode()) {}

 private:
  [[nodiscard]] bool IsActive() const final { return IsPlay(mode_.Value()); }

  const ReactiveProperty<InGameMode>& mode_;
};

/// Calls `watch` with each unit that joins `list`.
template <class Member, class Watch>
void WatchArrivals(const ReactiveCollection<Member*>& list, Lifetime& lifetime, Watch watch) {
  list.ObserveAdd().Subscribe(lifetime, [watch](const CollectionEvent<Member*>& added) { watch(*added.value); });
}

/// The same for the allies and the enemies, but not the forts.
template <class Watch>
void WatchArrivals(const ISpawnedUnitList& units, Lifetime& lifetime, Watch watch) {
  WatchArrivals(units.GetAllyList(), lifetime, watch);
  WatchArrivals(units.GetEnemyList(), lifetime, watch);
}

}  // namespace Vorlan::Domain::InGame::UseCase
