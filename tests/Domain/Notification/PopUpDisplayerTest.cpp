/*
 * Checks how announcements become pop-ups that are shown one after another. The displayer is
 * stepped frame by frame: it takes the announcements from the data service into its queues,
 * renders the front one and moves on once the modal system no longer holds it. `Modals` and
 * `OpeningScreens` share the set of open modals, so a test ends a pop-up by emptying that set. The
 * wallet supplies the balance from which the converted points are worked out.
 */
#include <gmock/gmock.h>

#include <set>

#include "Domain/Notification/UseCase/PopUpDisplayer.h"
#include "Support/Fakes/RecordedModals.h"
#include "Support/Samples/SampleUnits.h"
#include "Support/Screen/EngineTest.h"

namespace Vorlan::Domain::Notification::UseCase {
namespace {

using Unit::Model::NewUnit;

/// Announces the units that the test names, once.
struct Announcements final : Unit::UseCase::ILocalDataService {
  bool HasNewUnits() const override { return !newUnits.empty(); }
  // Hands the list over and leaves an empty one behind, so that later frames do not queue the same
  // units again.
  std::vector<NewUnit> GetNewUnits() override { return std::exchange(newUnits, {}); }
  NewUnit GetNewUnit(std::int64_t unitId) const override { return NewUnit{Testing::MakeUnit({.id = unitId})}; }
  bool HasUnitAwakingConvertItems() const override { return !conversions.empty(); }
  std::vector<Unit::Model::UnitAwakingConvertItem> GetUnitAwakingConvertItems() override {
    return std::exchange(conversions, {});
  }
  bool HasUnitAwakingLevelUps() const override { return false; }
  std::vector<Unit::Model::UnitAwakingLevelUp> GetUnitAwakingLevelUps() override { return {}; }
  bool HasGadgetLevelUps() const override { return false; }
  std::vector<Gadget::Model::GadgetLevelUp> GetGadgetLevelUps() override { return {}; }
  bool HasConvertGadgets() const override { return false; }
  std::vector<Gadget::Model::ConvertGadget> GetConvertGadgets() override { return {}; }

  std::vector<NewUnit> newUnits;
  std::vector<Unit::Model::UnitAwakingConvertItem> conversions;
};

/// Holds as open the modals that the test has not taken away.
struct Modals final : App::Modal::IModalSystem {
  App::Modal::AbstractModal* Open(std::shared_ptr<App::Modal::Parameters>) override { return nullptr; }
  void ClosePrevious() override {}
  bool Any() override { return !open.empty(); }
  // Identifies a modal by the address of its parameters, so two pop-ups with equal contents still
  // count as different ones.
  bool Exists(const App::Modal::Parameters& parameters) const override { return open.contains(&parameters); }
  bool Exists(std::string_view) const override { return false; }
  App::Modal::AbstractModal* FindModal(const std::type_info&) const override { return nullptr; }

  std::set<const App::Modal::Parameters*> open;
};

/// Opens each new-unit pop-up as the modal system would, and keeps the rest unopened.
struct OpeningScreens final : App::Modal::IRenderable<Unit::Model::ModalUnitAcquireCloseUpParameters> {
  explicit OpeningScreens(Modals& modals) : modals_(modals) {}
  void Render(std::shared_ptr<Unit::Model::ModalUnitAcquireCloseUpParameters> parameters) override {
    // Must come before the move below, after which `parameters` is empty. The set holds bare
    // addresses; `shown` keeps the objects alive, so no later pop-up can reuse an address.
    if (opens) modals_.open.insert(parameters.get());
    shown.push_back(std::move(parameters));
  }
  Modals& modals_;
  bool opens = true;
  std::vector<std::shared_ptr<Unit::Model::ModalUnitAcquireCloseUpParameters>> shown;
};

class PopUps : public Testing::EngineTest {
 protected:
  // Needs at least one pop-up shown, so the tests assert the size of `shown` before they call it.
  std::int64_t ShownLast() const { return screens_.shown.back()->Unit->Profile().UnitID; }

  Modals modals_;
  OpeningScreens screens_{modals_};
  Testing::RecordedModals<Unit::Model::ModalUnitAwakingLevelUpParameters> awakings_;
  Testing::RecordedModals<Unit::Model::ModalUnitAwakingLevelUpCloseUpParameters> closeUps_;
  Testing::RecordedModals<Unit::Model::ModalConversionAwakingStoneParameters> stones_;
  Testing::RecordedModals<Gadget::Model::GadgetAwakingLevelUpParameters> gadgetAwakings_;
  Testing::RecordedModals<Gadget::Model::GadgetConversionParameters> gadgetConversions_;
  Gadget::UseCase::GadgetAwakingLevelUpDisplayer gadgetAwakingDisplayer_{gadgetAwakings_};
  Gadget::UseCase::GadgetConversionDisplayer gadgetConversionDisplayer_{gadgetConversions_};
  PopUpDisplayer::Screens screenSet_{
      screens_, awakings_, closeUps_, stones_, gadgetAwakingDisplayer_, gadgetConversionDisplayer_};
  Announcements announced_;
  User::Model::Wallet wallet_;
  IUnitNewGetNotificationDisplayer newUnits_;
  IUnitAwakingLevelUpNotificationDisplayer unitAwakings_;
  IUnitConvertAwakingStoneDisplayer stoneQueue_;
  IGadgetAwakingLevelUpNotificationDisplayer gadgetAwakingQueue_;
  IGadgetConversionNotificationDisplayer gadgetConversionQueue_;
  // Declared last because it takes references to the queues, the screens and the wallet above,
  // which therefore exist before it and outlive it.
  PopUpDisplayer popUps_{screenSet_,
                         announced_,
                         modals_,
                         wallet_,
                         newUnits_,
                         unitAwakings_,
                         stoneQueue_,
                         gadgetAwakingQueue_,
                         gadgetConversionQueue_,
                         FrameLoop::Current()};
};

TEST_F(PopUps, OnePopUpAtATimeAndEachGoesOnceClosedClearedOrNeverOpened) {
  announced_.newUnits = {NewUnit{Testing::MakeUnit({.id = 1})}, NewUnit{Testing::MakeUnit({.id = 2})},
                         NewUnit{Testing::MakeUnit({.id = 3})}, NewUnit{Testing::MakeUnit({.id = 4})}};
  // More frames than one pop-up needs, so a second one would have had time to appear. The count is
  // still 4, because the unit on show stays in its queue until it has gone.
  Step(3);
  ASSERT_EQ(screens_.shown.size(), 1U);
  EXPECT_EQ(newUnits_.Count(), 4);

  // Closed by the player.
  modals_.open.clear();
  // The usual ending: the modal has left the system and its parameters report the close as well.
  screens_.shown.back()->Close();
  Step(3);
  ASSERT_EQ(screens_.shown.size(), 2U);
  EXPECT_EQ(ShownLast(), 2);

  // Cleared away with every modal, which tells nobody.
  modals_.open.clear();
  // There is no `Close` this time, so the displayer must notice by itself that the modal is gone;
  // waiting for the signal would block the queue for good.
  Step(3);
  ASSERT_EQ(screens_.shown.size(), 3U);
  EXPECT_EQ(ShownLast(), 3);

  // The next fails to open at all.
  screens_.opens = false;
  // Takes unit 3 away. Unit 4 is then rendered but does not enter the open set, and it must leave
  // the queue too.
  modals_.open.clear();
  Step(3);
  EXPECT_EQ(screens_.shown.size(), 4U);
  EXPECT_EQ(newUnits_.Count(), 0);
}

TEST_F(PopUps, AnOffQueueWaitsAndTheTutorialsUnitIsQueuedOnce) {
  popUps_.SetIsActive(false);
  // Queuing works while the display is off. The second call with the same id adds nothing, so the
  // count stays at 1.
  popUps_.AddNewUnitId(7);
  popUps_.AddNewUnitId(7);
  Step(3);
  EXPECT_TRUE(screens_.shown.empty());
  EXPECT_EQ(newUnits_.Count(), 1);
  popUps_.SetIsActive(true);
  Step(3);
  ASSERT_EQ(screens_.shown.size(), 1U);
  EXPECT_EQ(ShownLast(), 7);
}

TEST_F(PopUps, AnAnnouncementAboutWhatIsNotOwnedShowsNothing) {
  // The entry without a unit is dropped and does not hold up unit 2. The count of 1 is unit 2
  // itself, still on show.
  announced_.newUnits = {NewUnit{nullptr}, NewUnit{Testing::MakeUnit({.id = 2})}};
  announced_.conversions = {{nullptr, 30, {.Amount = 120}}};
  Step(4);
  ASSERT_EQ(screens_.shown.size(), 1U);
  EXPECT_EQ(ShownLast(), 2);
  EXPECT_EQ(newUnits_.Count(), 1);
  EXPECT_EQ(stoneQueue_.Count(), 0);
}

TEST_F(PopUps, StonesBeyondTheTopAwakeningShowAsPointsOnTheBalanceAfterThem) {
  // The balance already includes the converted points, so the starting value is worked out
  // backwards: 500 - 120 = 380. For the second, 500 - 600 would wrap round as an unsigned number
  // and is held at 0.
  wallet_.UnitCoin.SetValue(500);
  announced_.conversions = {{Testing::MakeUnit({.id = 11}), 30, {.Amount = 120}},
                            {Testing::MakeUnit({.id = 12}), 5, {.Amount = 600}}};
  // These modals do not enter the open set, so each counts as gone and both get their turn within
  // four frames.
  Step(4);
  ASSERT_EQ(stones_.opened.size(), 2U);
  const auto& first = *stones_.opened[0];
  EXPECT_EQ(first.ResourceId, Testing::MakeUnit({.id = 11})->Profile().ResourceId.Value);
  EXPECT_EQ(first.AcquiredStone, 30);
  EXPECT_EQ(first.BeforePoint(), 380U);
  EXPECT_EQ(first.AfterPoint(), 500U);
  EXPECT_EQ(stones_.opened[1]->BeforePoint(), 0U) << "More points than the balance holds start it from nothing.";
  EXPECT_EQ(stoneQueue_.Count(), 0);
}

}  // namespace
}  // namespace Vorlan::Domain::Notification::UseCase
