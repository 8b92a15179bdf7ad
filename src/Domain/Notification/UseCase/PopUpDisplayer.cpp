/*
 * Shows pop-ups for new units, awakenings and conversions, one at a time. On each frame fresh
 * announcements are sorted into a queue per kind, and if nothing is showing, the first queue that
 * holds something may start a routine for its front item. That routine opens the modal and waits
 * until it is gone; `showing_` tracks it and blocks every queue meanwhile. Entering the home scene
 * or a battle switches the queues on, and completing another scene change switches them off.
 */
#include "Domain/Notification/UseCase/PopUpDisplayer.h"

#include <algorithm>

namespace Vorlan::Domain::Notification::UseCase {
namespace {

/// What the pop-up shows. An announcement about something that the player does not own has none, and no pop-up.
const auto& SubjectOf(const Unit::Model::NewUnit& item) { return item.Unit; }
const auto& SubjectOf(const Unit::Model::UnitAwakingLevelUp& item) { return item.Unit; }
const auto& SubjectOf(const Unit::Model::UnitAwakingConvertItem& item) { return item.Unit; }
const auto& SubjectOf(const Gadget::Model::GadgetLevelUp& item) { return item.Gadget; }
const auto& SubjectOf(const Gadget::Model::ConvertGadget& item) { return item.Gadget; }

template <class Item>
void Append(std::deque<Item>& queue, const std::vector<Item>& items) {
  // Dropping items without a subject here lets the code further on dereference the unit or gadget
  // without a check.
  std::ranges::copy_if(items, std::back_inserter(queue), [](const Item& item) { return SubjectOf(item) != nullptr; });
}

}  // namespace

// Returns true whenever the queue holds something, even if it is inactive and nothing starts. A
// queue that is held back therefore also holds back those after it in the order.
template <class Item>
bool PopUpDisplayer::Serve(PopUpQueue<Item>& queue) {
  if (queue.items_.empty()) return false;
  if (queue.IsActive()) {
    showing_ = Start(lifetime_, [this, &items = queue.items_]() -> Routine {
      co_await Attempt(Show(items.front()));
      // The item stays at the front until its pop-up is over, so `AddNewUnitId` still finds a unit
      // that is being shown and does not queue it twice. Items arriving meanwhile go to the back,
      // so the front is still the one shown.
      items.pop_front();
    });
  }
  return true;
}

PopUpDisplayer::PopUpDisplayer(Screens& screens, Unit::UseCase::ILocalDataService& announced,
                               const App::Modal::IModalSystem& modals, const User::Model::Wallet& wallet,
                               IUnitNewGetNotificationDisplayer& newUnits, IUnitAwakingLevelUpNotificationDisplayer& unitAwakings,
                               IUnitConvertAwakingStoneDisplayer& stoneConversions,
                               IGadgetAwakingLevelUpNotificationDisplayer& gadgetAwakings,
                               IGadgetConversionNotificationDisplayer& gadgetConversions, const FrameLoop& loop)
    : screens_(screens),
      announced_(announced),
      modals_(modals),
      wallet_(wallet),
      newUnits_(newUnits),
      unitAwakings_(unitAwakings),
      stoneConversions_(stoneConversions),
      gadgetAwakings_(gadgetAwakings),
      gadgetConversions_(gadgetConversions),
      loop_(loop) {
  loop_.OnUpdate().Subscribe(lifetime_, [this] {
    TakeAnnounced();
    // The chain stops at the first true, which makes its order the priority: a waiting new unit
    // goes before an awakening, and gadget conversions come last.
    if (showing_.IsActive() || Serve(newUnits_) || Serve(unitAwakings_) || Serve(stoneConversions_) || Serve(gadgetAwakings_))
      return;
    Serve(gadgetConversions_);
  });
}

// Affects only pop-ups yet to start; one already showing runs to its end.
void PopUpDisplayer::SetIsActive(bool isActive) {
  newUnits_.SetIsActive(isActive);
  unitAwakings_.SetIsActive(isActive);
  stoneConversions_.SetIsActive(isActive);
  gadgetAwakings_.SetIsActive(isActive);
  gadgetConversions_.SetIsActive(isActive);
}

// Queues a unit by id unless it is already waiting or showing. An id for which the service gives
// no unit is ignored.
void PopUpDisplayer::AddNewUnitId(std::int64_t newUnitId) {
  const auto isThatUnit = [newUnitId](const Unit::Model::NewUnit& queued) { return queued.Unit->Profile().UnitID == newUnitId; };
  if (std::ranges::any_of(newUnits_.items_, isThatUnit)) return;
  Unit::Model::NewUnit unit = announced_.GetNewUnit(newUnitId);
  if (unit.Unit) newUnits_.items_.push_back(std::move(unit));
}

void PopUpDisplayer::TakeAnnounced() {
  if (announced_.HasNewUnits()) Append(newUnits_.items_, announced_.GetNewUnits());
  if (announced_.HasUnitAwakingLevelUps()) Append(unitAwakings_.items_, announced_.GetUnitAwakingLevelUps());
  if (announced_.HasUnitAwakingConvertItems()) Append(stoneConversions_.items_, announced_.GetUnitAwakingConvertItems());
  if (announced_.HasGadgetLevelUps()) Append(gadgetAwakings_.items_, announced_.GetGadgetLevelUps());
  if (announced_.HasConvertGadgets()) Append(gadgetConversions_.items_, announced_.GetConvertGadgets());
}

Routine PopUpDisplayer::Show(Unit::Model::NewUnit item) {
  co_await UntilGone(screens_.NewUnit.Do(item.Unit, item.IsNew, item.SerifText));
}

Routine PopUpDisplayer::Show(Unit::Model::UnitAwakingLevelUp item) {
  const bool hasClosed = co_await UntilGone(
      screens_.Awaking.Do(item.Unit, item.AcquiredStone, item.BeforeLevel, item.AfterLevel, item.BeforeRate, item.AfterRate));
  // The close-up follows only a real rise in level and a pop-up that reported its closing. Going
  // from level 2 to 3 shows it; staying at 2, or losing the modal without a close, ends here.
  if (!hasClosed || item.AfterLevel <= item.BeforeLevel) co_return;
  co_await UntilGone(screens_.AwakingCloseUp.Do(item.Unit->Profile().ResourceId.Value, item.BeforeLevel, item.AfterLevel));
}

Routine PopUpDisplayer::Show(Unit::Model::UnitAwakingConvertItem item) {
  co_await UntilGone(screens_.StoneConversion.Do(item.Unit->Profile().ResourceId.Value, item.UnitRarityItemAmount, item.Reward,
                                                 wallet_.UnitCoin.Value()));
}

Routine PopUpDisplayer::Show(Gadget::Model::GadgetLevelUp item) {
  co_await UntilGone(screens_.GadgetAwaking.Do(item.Gadget, item.BeforeLevel, item.AfterLevel));
}

Routine PopUpDisplayer::Show(Gadget::Model::ConvertGadget item) {
  // Works back to the balance before the conversion. With 500 coins now and 120 gained it is 380;
  // with 50 now and 120 gained, the `min` gives 0 instead of letting the unsigned subtraction wrap
  // around.
  const std::uint64_t before = item.UserCoin - std::min(item.UserCoin, static_cast<std::uint64_t>(item.Coin));
  co_await UntilGone(screens_.GadgetConversion.Do(item.Gadget, item.Coin, before, item.UserCoin));
}

// Waits frame by frame until the modal reports its closing or no longer exists, and returns true
// only for the former. The modal must already exist when this starts, or the wait ends at once
// with false.
Task<bool> PopUpDisplayer::UntilGone(std::shared_ptr<App::Modal::ClosableParameters> parameters) {
  bool hasClosed = false;
  // Declared after `hasClosed` so that it is destroyed first, ending the subscription before the
  // flag it writes to goes away.
  Lifetime waiting;
  parameters->OnClosed().Subscribe(waiting, [&hasClosed] { hasClosed = true; });
  while (!hasClosed && modals_.Exists(*parameters)) co_await Next(loop_.After());
  co_return hasClosed;
}

NotificationActiveChanger::NotificationActiveChanger(App::SceneManager::ISceneSystemObservable& scenes, PopUpDisplayer& popUps) {
  scenes.OnCompleted().Subscribe(lifetime_, [&popUps](const App::SceneManager::TransitionScene& change) {
    popUps.SetIsActive(App::SceneManager::Enters(change, {App::Scene::Home, App::Scene::InGame}));
  });
}

}  // namespace Vorlan::Domain::Notification::UseCase
