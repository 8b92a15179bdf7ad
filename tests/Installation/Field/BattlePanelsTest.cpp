/*
 * Plays a real battle through a robot that taps, holds and presses keys, and checks that unit
 * summaries and details open, show the right unit and close again. The fixture starts a quest
 * before each test, and its helpers turn deck slots and units into on-screen targets or read the
 * state back from the battle's services. Input takes effect as the battle is stepped, so the tests
 * step or wait after an action before they check its result.
 */
#include "App/Modal/IModalSystem.h"
#include "Core/Format.h"
#include "Domain/InGame/Model/Combat/BodyArea.h"
#include "Domain/InGame/Model/Deck/Deck.h"
#include "Domain/InGame/Model/Deck/PlayerCost.h"
#include "Domain/InGame/Model/Enemy/EnemyUnit.h"
#include "Domain/InGame/Model/Flow/InGameTime.h"
#include "Domain/InGame/Model/Unit/GameHp.h"
#include "Domain/InGame/Model/Unit/SpawnedUnitList.h"
#include "Domain/InGame/UseCase/Flow/InGameStatusController.h"
#include "Domain/InGame/UseCase/Spawn/AllySpawner.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Input/Input.h"
#include "Engine/Ui/Label.h"
#include "Presentation/InGame/Presenter/UnitCommandPresenters.h"
#include "Presentation/InGame/Presenter/UnitDetailPresenter.h"
#include "Presentation/InGame/View/Hud/DetailPanels.h"
#include "Presentation/InGame/View/Hud/SummaryDetails.h"
#include "Support/Battle/BattleSceneTest.h"

namespace Vorlan::Testing {
namespace {

using namespace Domain::InGame::Model;
namespace View = Presentation::InGame::View;
namespace Presenter = Presentation::InGame::Presenter;
using UnitPtr = Domain::Unit::Model::UnitPtr;

/// The summaries and details of a quest of the sample content, on the real battle screen.
class BattlePanelsTest : public BattleSceneTest {
 protected:
  // A fatal failure here makes GoogleTest skip the test body, so no test runs without a battle.
  void SetUp() override { ASSERT_TRUE(Play(MainQuest(1, 8))); }

  // Waits until the player can pay for the unit in the slot, spawns it and returns the last ally
  // in the list after one step. Gives null if the slot is empty or the cost is not reached within
  // the limit of 40, so callers must check the result.
  IAllyUnit* Place(int slot, int point) {
    const auto* unit = InBattle<IDeck>().Get(InDeckIndex(slot));
    if (!unit || !robot_.StepUntil([unit] { return InBattle<IPlayerCost>().Enough(unit->Cost()); }, 40)) return nullptr;
    InBattle<Domain::InGame::UseCase::ISpawnAllyUnitFromDeck>().Do(*unit, PositionId(point));
    robot_.Step();
    return InBattle<ISpawnedUnitList>().GetAllyList().Items().back();
  }

  // The target name is built from the unit's id, not its slot: an id of 7 gives "AllyIcon7". The
  // slot must hold a unit, since the pointer is not checked.
  static std::string Icon(int slot) { return Format("AllyIcon{0}", InBattle<IDeck>().Get(InDeckIndex(slot))->UnitId().Value()); }
  std::string Text(std::string_view target) { return robot_.Wait(target).Require<Engine::Label>().Text(); }
  /// Taps an enemy where it is now, though it walks.
  void TapEnemy(const IEnemyUnit& enemy) {
    robot_.TapAt(Engine::Camera::Main()->WorldToScreenPoint(enemy.BodyArea().Center().ToVector2()));
    robot_.Step();
  }
  static bool IsDetailOpen() { return InBattle<IUnitDetailObservable>().Visible().Value(); }
  // The id is kept as text, and is made a number here to compare with what AskSkillInfo returns.
  // Text that does not start with a number makes stoll throw.
  static std::int64_t IdOf(const IDeckUnit& unit) { return std::stoll(unit.UnitId().Value()); }

  /// The hero whose skill info the detail asks for, by the info button of its active skill.
  std::int64_t AskSkillInfo() {
    // Stays 0 if the button raises no event, so a missing event shows up as a wrong id.
    std::int64_t asked = 0;
    Lifetime watching;
    InBattle<Presentation::Unit::View::IUnitDetailObservable>().OnOpenSkillInfo().Subscribe(
        watching, [&asked](const std::pair<UnitPtr, Domain::Unit::Model::Skill>& info) { asked = info.first->Profile().UnitID; });
    robot_.Tap("ActiveSkill/Row/SkillInfoButton");
    robot_.Step();
    return asked;
  }

  // Closes whatever lies over the detail first, then hides the detail directly rather than by key.
  void CloseDetail() {
    App::Modal::IModalSystem& modals = Get<App::Modal::IModalSystem>();
    robot_.StepSeconds(0.5F);
    // Back is pressed only while a modal is open: with two open, two presses end the loop. The
    // limit of five keeps a modal that will not close from hanging the test.
    for (int tries = 0; modals.Any() && tries < 5; ++tries) {
      robot_.Press(Engine::Key::Back);
      robot_.StepSeconds(0.5F);
    }
    InBattle<View::IUnitDetail>().Hide();
    robot_.Step();
  }
};

TEST_F(BattlePanelsTest, AHeroOpensInTheDeckFormFromItsIconAndInTheFieldFormFromItsSummaryEachBoundToTheHeroShown) {
  const IDeckUnit& first = *InBattle<IDeck>().Get(InDeckIndex(0));
  const IDeckUnit& second = *InBattle<IDeck>().Get(InDeckIndex(1));
  robot_.Hold(Icon(1), 0.6F);
  ASSERT_TRUE(IsDetailOpen());
  EXPECT_EQ(InBattle<IInGameTime>().TimeScale(), 0);
  EXPECT_EQ(Text("Row/Hp"), HP(static_cast<float>(second.Status().HP)).DisplayValue());
  EXPECT_EQ(AskSkillInfo(), IdOf(second));
  CloseDetail();
  ASSERT_FALSE(IsDetailOpen());

  // On the field, with live values; the buttons now speak of this hero, not of the one shown before.
  IAllyUnit* hero = Place(0, 1);
  ASSERT_NE(hero, nullptr);
  // Moves the current HP away from its starting value, so the text check below can tell live HP
  // from the deck's figure.
  hero->HP().Damage(Damage(100));
  InBattle<Presenter::UnitMenuPresenter>().ToggleMenu(hero);
  robot_.StepSeconds(0.3F);
  EXPECT_EQ(InBattle<View::AllySummaryDetail>().AllyUnit(), hero);
  robot_.Tap("AllySummaryIcon/DetailButton");
  robot_.Step();
  ASSERT_TRUE(IsDetailOpen());
  EXPECT_EQ(Text("Row/Hp"), hero->HP().CurrentHP().DisplayValue());
  // Slot 1 was shown earlier and slot 0 is shown now, so a button still bound to the earlier hero
  // would report the id of second.
  EXPECT_EQ(AskSkillInfo(), IdOf(first));
  CloseDetail();

  // The back key closes the detail, and does not pause the battle.
  InBattle<Presenter::UnitMenuPresenter>().ToggleMenu(hero);
  robot_.StepSeconds(0.3F);
  robot_.Hold(Icon(1), 0.6F);
  ASSERT_TRUE(IsDetailOpen());
  robot_.Press(Engine::Key::Back);
  robot_.Step();
  EXPECT_FALSE(IsDetailOpen());
  EXPECT_EQ(InBattle<IReadOnlyInGameModeStatus>().Mode().Value(), InGameMode::Play);

  // Nothing opens while the battle is paused.
  InBattle<Domain::InGame::UseCase::IInGameStatusController>().ChangeMode(InGameMode::Pause);
  // Calls the presenter directly, so the check does not depend on whether icons take input during
  // a pause.
  InBattle<Presenter::UnitDetailPresenter>().Show(*hero);
  robot_.Step();
  EXPECT_FALSE(IsDetailOpen());
}

TEST_F(BattlePanelsTest, ATappedEnemysSummaryOpensItsDetailAndGoesWhenItLeavesOrThePlayerTouchesTheGround) {
  const auto& enemies = InBattle<ISpawnedUnitList>().GetEnemyList();
  // The list is held by reference, so the condition sees enemies as they spawn. The assertion also
  // guards front() below against an empty list.
  ASSERT_TRUE(robot_.StepUntil([&enemies] { return enemies.Count() > 0; }, 60));
  IEnemyUnit* enemy = enemies.Items().front();
  const auto& summary = InBattle<View::IEnemySummaryDetail>();
  TapEnemy(*enemy);
  ASSERT_EQ(summary.ShownUnit(), enemy);
  robot_.Tap("EnemyDetailButton");
  robot_.Step();
  EXPECT_TRUE(InBattle<IEnemyDetailObservable>().Visible().Value());
  EXPECT_EQ(Text("HpText"), enemy->HP().CurrentHP().DisplayValue());
  robot_.Tap("EnemyDetail/Window/CloseButton");
  robot_.Step();
  EXPECT_FALSE(InBattle<IEnemyDetailObservable>().Visible().Value());

  robot_.Tap("SpeedButton/Button");  // A button leaves the summary open.
  robot_.Step();
  EXPECT_TRUE(InBattle<View::EnemySummaryDetail>().Object().ActiveSelf());
  robot_.TapAt({667, 250});  // Empty ground.
  robot_.Step();
  EXPECT_FALSE(InBattle<View::EnemySummaryDetail>().Object().ActiveSelf());

  // The ground tap closed the summary, so it is opened again to test the other way it goes.
  TapEnemy(*enemy);
  ASSERT_TRUE(InBattle<View::EnemySummaryDetail>().Object().ActiveSelf());
  // From here on only the summary is read, not the enemy, which may leave the list in the next
  // step.
  enemy->Kill();
  robot_.Step();
  EXPECT_FALSE(InBattle<View::EnemySummaryDetail>().Object().ActiveSelf());
}

}  // namespace
}  // namespace Vorlan::Testing
