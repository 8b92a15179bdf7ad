/*
 * Runs one relocation at a time as a chain of events: StartPrepare counts down on time updates,
 * the view's notice completes the move, and the cool time follows. A held target place marks a
 * relocation as under way, and together with the cool time it decides whether a new one may start.
 */
#include "Domain/InGame/Model/Placement/AllyRelocator.h"

#include "Core/Log.h"
#include "Domain/InGame/Model/Flow/InGameTime.h"
#include "Domain/InGame/Model/Status/BuffDebuffStatus.h"
#include "Domain/InGame/Model/Unit/UnitContract.h"

namespace Vorlan::Domain::InGame::Model {

AllyRelocator::AllyRelocator(const ISkillEffectable& owner, const IInGameTime& time, const CompleteRelocationNotifier& notifier,
                             RelocationTimes times)
    : owner_(owner),
      time_(time),
      preparingTime_(Model::CoolTime(times.PreparingTime.Seconds())),
      coolTime_(time, times.CoolTime.Seconds()) {
  coolTime_.Property().Subscribe(lifetime_, [this] { UpdateCanRelocate(); });
  notifier.OnNotice().Subscribe(lifetime_, [this] { Complete(); });
  owner.OnDespawned().Subscribe(lifetime_, [this] { Release(); });
}

void AllyRelocator::StartPrepare(RelocationPlacePtr place, std::shared_ptr<IRelocateReserveRevokable> reservation) {
  if (place_) Fail("Already in cool time");
  place_ = std::move(place);
  reservation_ = std::move(reservation);
  UpdateCanRelocate();
  preparingTime_.SetValue(preparingTime_.Value().Start());
  time_.OnUpdate().Subscribe(preparing_, [this] { Prepare(); });
}

void AllyRelocator::Dispose() {
  preparing_.End();
  coolTime_.Stop();
  lifetime_.End();
}

void AllyRelocator::Prepare() {
  const auto preparing = preparingTime_.Value();
  const bool isCut = owner_.BuffDebuffStatus().Exists(BuffDebuffType::RelocatePrepareTimeCut);
  // With the time cut, the whole duration passes in this one tick.
  preparingTime_.SetValue(preparing.Progress(isCut ? preparing.TotalSeconds() : time_.DeltaTime()));
  if (preparingTime_.Value().IsInCoolTime()) return;
  preparing_.Clear();
  inRelocating_.SetValue(true);
  // A copy, because a view may give notice at once.
  if (const auto place = place_) onCompletePrepare_.OnNext(place);
}

void AllyRelocator::Complete() {
  // A notice outside the moving phase is ignored, so a repeated one cannot complete a move twice.
  if (!inRelocating_.Value()) return;
  const auto place = place_;
  if (!coolTime_.IsRunning()) coolTime_.Start();
  inRelocating_.SetValue(false);
  // Listeners run before Release, so the ally already belongs to the new point when its
  // reservation ends, and the point never looks free in between.
  onRelocatingComplete_.OnNext(place);
  Release();
  UpdateCanRelocate();
}

// Can run twice without harm, since the reservation is dropped after its first revocation.
void AllyRelocator::Release() {
  if (reservation_) reservation_->Revoke();
  reservation_.reset();
  place_.reset();
}

void AllyRelocator::UpdateCanRelocate() { canRelocate_.SetValue(!place_ && !coolTime_.IsRunning()); }

}  // namespace Vorlan::Domain::InGame::Model
