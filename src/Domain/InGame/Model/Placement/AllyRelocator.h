#pragma once

#include <memory>

#include "Core/Lifetime.h"
#include "Core/Reactive/ReactiveProperty.h"
#include "Core/Reactive/Stream.h"
#include "Domain/InGame/Model/Flow/Countdown.h"
#include "Domain/InGame/Model/Fwd.h"
#include "Domain/InGame/Model/Placement/RelocationPlace.h"
#include "Domain/InGame/Model/Value/TimeUnit.h"

namespace Vorlan::Domain::InGame::Model {

struct RelocationTimes {
  TimeUnit PreparingTime;
  TimeUnit CoolTime;
};

/// How a unit's view reports that it has shown a relocation. Each ally has one, which it shares with its view.
class CompleteRelocationNotifier {
 public:
  [[nodiscard]] Stream<> OnNotice() const { return onNotice_; }
  void Notice() { onNotice_.OnNext(); }

 private:
  Subject<> onNotice_;
};
using ICompleteRelocationNotifier = CompleteRelocationNotifier;

/// Takes one ally through a relocation: preparing, moving (until its view gives notice), then cooling down.
/// The target point stays reserved until the notice, or until the ally leaves the field.
class AllyRelocator {
 public:
  AllyRelocator(const ISkillEffectable& owner, const IInGameTime& time, const CompleteRelocationNotifier& notifier,
                RelocationTimes times);

  [[nodiscard]] const ReactiveProperty<bool>& CanRelocate() const { return canRelocate_; }
  [[nodiscard]] const ReactiveProperty<Model::CoolTime>& PreparingTime() const { return preparingTime_; }
  [[nodiscard]] const ReactiveProperty<Model::CoolTime>& CoolTime() const { return coolTime_.Property(); }
  /// Between the end of the preparation and the view's notice.
  [[nodiscard]] const ReactiveProperty<bool>& InRelocating() const { return inRelocating_; }
  [[nodiscard]] Stream<RelocationPlacePtr> OnCompletePrepare() const { return onCompletePrepare_; }
  [[nodiscard]] Stream<RelocationPlacePtr> OnRelocatingComplete() const { return onRelocatingComplete_; }

  /// Fails while an earlier relocation is under way. The preparation takes at least one tick.
  void StartPrepare(RelocationPlacePtr place, std::shared_ptr<IRelocateReserveRevokable> reservation);
  void Dispose();

 private:
  void Prepare();
  void Complete();
  void Release();
  void UpdateCanRelocate();

  const ISkillEffectable& owner_;
  const IInGameTime& time_;
  RelocationPlacePtr place_;
  std::shared_ptr<IRelocateReserveRevokable> reservation_;
  ReactiveProperty<bool> canRelocate_{false};
  ReactiveProperty<Model::CoolTime> preparingTime_;
  ReactiveProperty<bool> inRelocating_{false};
  Countdown coolTime_;
  Subject<RelocationPlacePtr> onCompletePrepare_;
  Subject<RelocationPlacePtr> onRelocatingComplete_;
  Lifetime preparing_;
  Lifetime lifetime_;
};
using IAllyRelocator = AllyRelocator;

}  // namespace Vorlan::Domain::InGame::Model
