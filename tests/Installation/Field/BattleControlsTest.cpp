#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "Core/Format.h"
#include "Domain/InGame/Model/Assembly/AllyUnitFactory.h"
#include "Domain/InGame/Model/Combat/BodyArea.h"
#include "Domain/InGame/Model/Combat/UnitAttackStatus.h"
#include "Domain/InGame/Model/Deck/Deck.h"
#include "Domain/InGame/Model/Deck/PlayerCost.h"
#include "Domain/InGame/Model/Flow/InGameTime.h"
#include "Domain/InGame/Model/Placement/AllyPlacement.h"
#include "Domain/InGame/Model/Skill/ActiveSkill.h"
#include "Domain/InGame/Model/Skill/SkillAutoMode.h"
#include "Domain/InGame/Model/Skill/SpecialPoint.h"
#include "Domain/InGame/Model/Unit/SpawnedUnitList.h"
#include "Domain/InGame/UseCase/Spawn/AllySpawner.h"
#include "Domain/InGame/UseCase/Spawn/Despawning.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/PicturesAhead.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/Input/Input.h"
#include "Presentation/InGame/Presenter/UnitCommandPresenters.h"
#include "Presentation/InGame/Presenter/UnitDetailPresenter.h"
#include "Presentation/InGame/View/Aim/ActiveSkillTargetMarker.h"
#include "Presentation/InGame/View/Aim/AttackRanges.h"
#include "Presentation/InGame/View/AllyUnit/AllyUnitBase.h"
#include "Presentation/InGame/View/CameraController.h"
#include "Presentation/InGame/View/Deck/AllyDragManager.h"
#include "Presentation/InGame/View/Deck/DeckView.h"
#include "Presentation/InGame/View/Hud/SummaryDetails.h"
#include "Presentation/InGame/View/Map/AllyPosition.h"
#include "Presentation/InGame/View/Map/Map.h"
#include "Presentation/InGame/View/Projectile/Projectile.h"
#include "Presentation/InGame/View/UnitGauges.h"
#include "Support/Battle/BattleSamples.h"
#include "Support/Battle/BattleSceneTest.h"
#include "Support/Logs/Logs.h"
#include "Support/Screen/BusyRasterisers.h"
#include "Support/Screen/Pictures.h"

namespace Vorlan::Testing {
namespace {

using namespace Domain::InGame::Model;
namespace View = Presentation::InGame::View;
namespace Presenter = Presentation::InGame::Presenter;

/// A quest of the sample content on the real battle screen, with two heroes on the field.
class BattleControlsTest : public BattleSceneTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Play(MainQuest(1, 8)));
    // Akari and Sora, a melee hero and a shooter, each on a point of their own.
    hero_ = Place(0, 1);
    other_ = Place(1, 6);
    ASSERT_TRUE(hero_ && other_);
  }

  /// The hero of a slot of the deck placed on a point, once the cost for it has come; none, and a failure that says why, if it
  /// could not be.
  IAllyUnit* Place(int slot, int point) {
    const auto* unit = InBattle<IDeck>().Get(InDeckIndex(slot));
    if (!unit) {
      ADD_FAILURE() << "The deck has no hero in slot " << slot << ".";
      return nullptr;
    }
    if (!robot_.StepUntil([unit] { return InBattle<IPlayerCost>().Enough(unit->Cost()); }, 40)) {
      ADD_FAILURE() << "The cost of the hero in slot " << slot << " did not come.";
      return nullptr;
    }
    const auto& allies = InBattle<ISpawnedUnitList>().GetAllyList().Items();
    const IAllyUnit* last = allies.empty() ? nullptr : allies.back();
    InBattle<Domain::InGame::UseCase::ISpawnAllyUnitFromDeck>().Do(*unit, PositionId(point));
    robot_.Step();
    // A refused placement leaves the hero placed before it last.
    if (allies.empty() || allies.back() == last) {
      ADD_FAILURE() << "The hero in slot " << slot << " was not placed on point " << point << ".";
      return nullptr;
    }
    return allies.back();
  }

  static void OpenMenu(IAllyUnit* ally) { InBattle<Presenter::UnitMenuPresenter>().ToggleMenu(ally); }
  /// A frame drawn, and the pictures that it began made, as the frames of a wall clock would meanwhile.
  void DrawAndWait() {
    robot_.Step();
    host_.Show();
    Engine::RasterJobs::WaitUntilIdle();
  }
  static bool IsMenuOpen() {
    const Engine::SceneObject* panel = Engine::Stage::Current().Find("UnitMenu");
    return panel && panel->ActiveInHierarchy();
  }

  IAllyUnit* hero_ = nullptr;
  IAllyUnit* other_ = nullptr;
};

/// The special skill aimed through the real battle screen, with real pointer events on its button and on the field.
class SpecialSkillAimTest : public BattleControlsTest {
 protected:
  void SetUp() override {
    BattleControlsTest::SetUp();
    // Without its heroes there is nothing to aim with.
    if (HasFatalFailure()) return;
    InBattle<SpecialPoint>().DecreasePoint(ISpecialSkillPointPaid(-SpecialPoint::MaxPoint));  // A full gauge at once.
    OpenMenu(hero_);
    ASSERT_TRUE(robot_.StepUntil([this] { return hero_->SpecialSkill()->Enabled().Value(); }));
    InBattle<Presenter::ISpecialSkillPresenter>().OnSkillEffectStart().Subscribe(
        watching_, [this](const SpecialSkillRequest& request) { fired_.push_back(request); });
  }

  /// A point of the screen at `distance` world units to the right of the hero's feet.
  [[nodiscard]] Vector2 ScreenBeside(float distance) const {
    const Vector2 feet = hero_->BodyArea().Position().ToVector2();
    return Engine::Camera::Main()->WorldToScreenPoint(feet + Vector2{distance, 0});
  }
  [[nodiscard]] float Reach() const { return hero_->SpecialSkill()->SelectRange().UnitNum(); }

  void StartTappedAim() {
    robot_.Tap("SpecialSkillButton");
    ASSERT_TRUE(Selector().IsAiming());
  }

  static View::ISpecialSkillRangeSelector& Selector() { return InBattle<View::ISpecialSkillRangeSelector>(); }
  static bool IsSlowedForAim() { return InBattle<Domain::InGame::UseCase::ISpecialSkillExecutor>().IsAiming().Value(); }
  static bool CanPanAndZoom() { return InBattle<View::CameraController>().IsEnable(); }
  static const View::UnitMenu& Menu() { return InBattle<View::IUnitMenu>(); }
  std::vector<SpecialSkillRequest> fired_;
  Lifetime watching_;
};

TEST_F(SpecialSkillAimTest, ATappedAimWaitsHalfASecondAndThenFiresOntoItsCircle) {
  StartTappedAim();
  EXPECT_TRUE(IsSlowedForAim());
  EXPECT_FALSE(CanPanAndZoom());
  EXPECT_FALSE(IsMenuOpen());
  EXPECT_FALSE(Selector().IsDisabled());

  // Too soon: neither this press nor its release counts.
  robot_.TapAt(ScreenBeside(0));
  EXPECT_TRUE(Selector().IsAiming());
  EXPECT_TRUE(fired_.empty());

  // Beyond the reach but within the leeway: it fires at the edge of the reach.
  robot_.StepSeconds(0.5F);
  robot_.TapAt(ScreenBeside(Reach() + 1.5F));
  ASSERT_EQ(fired_.size(), 1U);
  EXPECT_EQ(fired_[0].Unit, hero_);
  EXPECT_NEAR(Distance(fired_[0].Position, hero_->BodyArea().Position().ToVector2()), Reach(), 0.02F);
  EXPECT_FALSE(Selector().IsAiming());
  EXPECT_TRUE(Selector().IsDisabled());
  EXPECT_FALSE(IsSlowedForAim());
  EXPECT_TRUE(CanPanAndZoom());
  EXPECT_FALSE(IsMenuOpen());
}

TEST_F(SpecialSkillAimTest, AReleaseOutOfReachGivesUpBringsTheMenuBackAndLocksFieldClicksForAMoment) {
  StartTappedAim();
  // Neither a pause nor its end gives up while the finger is not within reach.
  InBattle<Domain::InGame::UseCase::IInGameStatusController>().ChangeMode(InGameMode::Pause);
  InBattle<Domain::InGame::UseCase::IInGameStatusController>().ChangeMode(InGameMode::Play);
  EXPECT_TRUE(Selector().IsAiming());

  robot_.StepSeconds(0.5F);
  robot_.TapAt(ScreenBeside(Reach() + 2.5F));
  EXPECT_TRUE(fired_.empty());
  EXPECT_FALSE(Selector().IsAiming());
  EXPECT_FALSE(IsSlowedForAim());
  EXPECT_TRUE(CanPanAndZoom());
  EXPECT_TRUE(IsMenuOpen());
  EXPECT_EQ(Menu().Unit(), hero_);
  EXPECT_FALSE(Selector().IsDisabled());
  robot_.StepSeconds(0.25F);
  EXPECT_TRUE(Selector().IsDisabled());
}

TEST_F(SpecialSkillAimTest, AHeroThatLeavesWhileAimingEndsTheWholeAimAndOpensNoMenu) {
  StartTappedAim();
  InBattle<Domain::InGame::UseCase::WithdrawalAlly>().Do(*hero_);
  robot_.Step();
  EXPECT_FALSE(Selector().IsAiming());
  EXPECT_FALSE(IsSlowedForAim());
  EXPECT_TRUE(CanPanAndZoom());
  EXPECT_TRUE(Selector().IsDisabled());
  EXPECT_FALSE(IsMenuOpen());
  EXPECT_TRUE(fired_.empty());
}

TEST_F(SpecialSkillAimTest, TheHeroShownBeforeASwitchNoLongerEndsTheMenuOrTheAim) {
  OpenMenu(other_);
  OpenMenu(hero_);
  StartTappedAim();
  InBattle<Domain::InGame::UseCase::WithdrawalAlly>().Do(*other_);
  robot_.Step();
  EXPECT_TRUE(Selector().IsAiming());
  EXPECT_TRUE(IsSlowedForAim());

  robot_.StepSeconds(0.5F);
  robot_.TapAt(ScreenBeside(0.5F));
  EXPECT_EQ(fired_.size(), 1U);
}

TEST_F(SpecialSkillAimTest, AnotherHerosDeckIconTappedWhileAimingShowsNothingAndTheAimFiresForItsOwnHero) {
  StartTappedAim();
  robot_.Tap(Format("AllyIcon{0}", other_->UnitId().Value()));
  EXPECT_FALSE(IsMenuOpen());
  EXPECT_TRUE(Selector().IsAiming());

  robot_.StepSeconds(0.5F);
  robot_.TapAt(ScreenBeside(0.5F));
  ASSERT_EQ(fired_.size(), 1U);
  EXPECT_EQ(fired_[0].Unit, hero_);
}

using ActiveSkillMarkTest = BattleControlsTest;

TEST_F(ActiveSkillMarkTest, MarksTheHeroAndWhatItsSkillWouldReachWhileItsMenuIsOpenAndTheSkillReady) {
  const auto marks = [] {
    std::vector<Vector2> at;
    for (const Engine::SceneObject* mark :
         Engine::Stage::Current().FindComponent<View::ActiveSkillTargetMarker>()->Object().Children()) {
      at.push_back(mark->Position().XY());
    }
    return at;
  };
  ActiveSkill& skill = *hero_->ActiveSkill();
  InBattle<SkillAutoMode>().ChangeTo(false);
  OpenMenu(hero_);
  const auto targets = [this, &skill] {
    return InBattle<ActiveSkillTargeting>().GetAllCandidateTargets(skill, hero_->AttackStatus().AttackActionType(),
                                                                   hero_->UnitType());
  };
  // Until an enemy walks into its reach.
  ASSERT_TRUE(robot_.StepUntil([&skill, &targets] { return skill.Enabled().Value() && !targets().empty(); }, 60));
  robot_.Step();
  const auto shown = marks();
  const SkillTargets reached = targets();
  ASSERT_EQ(shown.size(), reached.size() + 1);  // With the hero's own.
  EXPECT_EQ(shown[0], hero_->BodyArea().Center().ToVector2());
  const Vector2 overFirst = reached[0]->BodyArea().Center().ToVector2() + Vector2{0, 1};
  EXPECT_NEAR(Distance(shown[1], overFirst), 0, 0.01F);

  // A skill that is used is no longer ready: its marks go, while the menu stays.
  skill.Start();
  robot_.Step();
  EXPECT_TRUE(marks().empty());
  ASSERT_TRUE(robot_.StepUntil([&skill] { return skill.Enabled().Value(); }, 60));
  robot_.Step();
  EXPECT_FALSE(marks().empty());
  InBattle<View::IUnitMenu>().CloseMenu();
  robot_.Step();
  EXPECT_TRUE(marks().empty());
}

// A hero's menu shows its skill's reach while the skill is ready. The circle, a large picture, is made as the skill becomes
// ready, so that the frame that opens the menu does not wait for it.
TEST_F(ActiveSkillMarkTest, TheReachOfASkillThatBecameReadyIsMadeBeforeTheMenuOpens) {
  ActiveSkill& skill = *other_->ActiveSkill();
  InBattle<SkillAutoMode>().ChangeTo(false);
  const auto draw = [this] {
    robot_.Step();
    host_.Show();
    Engine::RasterJobs::WaitUntilIdle();
  };
  ASSERT_TRUE(robot_.StepUntil([&skill] { return skill.Enabled().Value(); }, 60));
  skill.Start();
  draw();
  ASSERT_TRUE(robot_.StepUntil([&skill] { return skill.Enabled().Value(); }, 60));
  // The rest of the menu, with the hero's own mark, is made first, the circle kept out of it.
  OpenMenu(other_);
  InBattle<View::IAllyActiveSkillRange>().Hide();
  for (int frame = 0; frame < 3; ++frame) draw();
  OpenMenu(other_);
  draw();
  ASSERT_FALSE(IsMenuOpen());

  OpenMenu(other_);
  robot_.Step();
  host_.Show();
  EXPECT_FALSE(host_.IsHoldingFrame()) << "The menu's first frame waited for the skill's reach.";
}

// The hero's own mark, a picture too large to be made in the frame, is made with the reach as the skill becomes ready.
TEST_F(ActiveSkillMarkTest, TheMarksOfASkillThatBecameReadyAreMadeBeforeTheMenuOpens) {
  ActiveSkill& skill = *other_->ActiveSkill();
  InBattle<SkillAutoMode>().ChangeTo(false);
  ASSERT_TRUE(robot_.StepUntil([&skill] { return skill.Enabled().Value(); }, 60));
  skill.Start();
  // The rest of the menu is made while the skill cools, with no marks and no reach.
  OpenMenu(other_);
  for (int frame = 0; frame < 3; ++frame) DrawAndWait();
  OpenMenu(other_);
  DrawAndWait();
  ASSERT_FALSE(IsMenuOpen());

  ASSERT_TRUE(robot_.StepUntil([&skill] { return skill.Enabled().Value(); }, 60));
  // The field as it stands now, held still, so that nothing new walks or flies in as the menu opens.
  InBattle<IInGameTimeScaleChanger>().ChangeScale(0);
  for (int frame = 0; frame < 3; ++frame) DrawAndWait();
  OpenMenu(other_);
  robot_.Step();
  host_.Show();
  EXPECT_FALSE(host_.IsHoldingFrame()) << "The menu's first frame waited for the skill's marks.";
}

/// The same, with the field drawn before the heroes are placed, as the player sees it.
class FirstMenuTest : public BattleControlsTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Play(MainQuest(1, 8)));
    DrawAndWait();
    hero_ = Place(0, 1);
    other_ = Place(1, 6);
    ASSERT_TRUE(hero_ && other_);
  }
};

// The tap that opens a battle's first menu switches its circle on after that frame's starts, so the circle has had no late update
// when the frame is drawn.
TEST_F(FirstMenuTest, TheAttackRangeHasItsHerosSizeInTheFrameOfTheTap) {
  DrawAndWait();
  const auto point = Robot::PointOf(Format("InGameAllyUnit_{0}/center", other_->UnitId().Value()));
  ASSERT_TRUE(point);
  Engine::EventSystem::Current().GetInput().PointerDown(*point);
  robot_.Step(2);
  Engine::EventSystem::Current().GetInput().PointerUp(*point);
  robot_.Step();
  ASSERT_TRUE(IsMenuOpen());
  const auto& range = InBattle<View::AllyAttackRange>();
  ASSERT_GT(range.Scale(), 0);
  EXPECT_FLOAT_EQ(range.Object().LocalScale().x, range.Scale());
}

// A hero's attack range is made as it is placed: another hero's menu, open before at another size, leaves it to be made.
TEST_F(FirstMenuTest, TheAttackRangeOfAPlacedHeroIsMadeBeforeItsMenuOpens) {
  OpenMenu(other_);
  InBattle<View::IAllyAttackRange>().Hide();
  for (int frame = 0; frame < 3; ++frame) DrawAndWait();
  OpenMenu(other_);
  InBattle<IInGameTimeScaleChanger>().ChangeScale(0);
  DrawAndWait();
  ASSERT_FALSE(IsMenuOpen());

  OpenMenu(other_);
  robot_.Step();
  host_.Show();
  EXPECT_FALSE(host_.IsHoldingFrame()) << "The menu's first frame waited for the hero's attack range.";
}

// A placed hero's figure shows once its sortie has played: its parts are made meanwhile.
TEST_F(FirstMenuTest, APlacedHerosFigureIsMadeWhileItsSortiePlays) {
  const auto figure = [this]() -> const Engine::SkeletonRenderer* {
    for (const View::AllyUnitBase* view : Engine::Stage::Current().FindComponents<View::AllyUnitBase>()) {
      if (&view->Unit() == other_)
        return view->Object().GetComponentInChildren<Engine::SkeletonRenderer>(Engine::Inactive::Include);
    }
    return nullptr;
  };
  ASSERT_TRUE(robot_.StepUntil([&figure] { return figure() != nullptr; }, 1));
  ASSERT_FALSE(figure()->Enabled()) << "The sortie is over before the first frame.";
  for (int frame = 0; frame < 60; ++frame) {
    robot_.Step();
    if (figure()->Enabled()) break;
    host_.Show();
    Engine::RasterJobs::WaitUntilIdle();
  }
  ASSERT_TRUE(figure()->Enabled());
  host_.Show();
  EXPECT_FALSE(host_.IsHoldingFrame()) << "The frame that first shows the figure waited for its parts.";
}

/// A battle as its play begins, before any hero is placed, loaded with a window open, as in the game.
class FirstChoiceTest : public BattleControlsTest {
 protected:
  void SetUp() override {
    host_.Show();
    ASSERT_TRUE(Play(MainQuest(1, 8)));
  }

  /// Where a drag of the deck's second hero starts, with the cost to place it given, after a touch before, whose ring the drag's
  /// press shows again, as any earlier touch of the game would have made it.
  std::optional<Vector2> SecondHeroAfterATouch() {
    struct Gain final : IPlayerCostRecoverValue {
      [[nodiscard]] float Value() const override { return 100; }
    };
    InBattle<IPlayerCost>().IncreaseCost(Gain());
    Robot drawn(host_, [](Engine::Host& host) {
      host.Step();
      host.Show();
      Engine::RasterJobs::WaitUntilIdle();
    });
    drawn.Tap("BastionCounter");
    drawn.Step(30);
    const auto* unit = InBattle<IDeck>().Get(InDeckIndex(1));
    return unit ? Robot::PointOf(Format("AllyIcon{0}", unit->UnitId().Value())) : std::nullopt;
  }

  /// Drags on from a press at `from` to the middle of the screen, in frames that come as fast as the machine goes and none of
  /// which may wait for its pictures, and lets go.
  void ExpectADragInFramesThatWaitForNothing(Vector2 from) {
    const Vector2 to = Engine::Screen::Size() * 0.5F;
    for (int frame = 0; frame < 20; ++frame) {
      Engine::EventSystem::Current().GetInput().PointerMove(Lerp(from, to, std::min(1.0F, static_cast<float>(frame) / 10)));
      host_.Step();
      host_.Show();
      EXPECT_FALSE(host_.IsHoldingFrame()) << "A frame of the drag waited for its pictures, " << frame << " frames in.";
    }
    EXPECT_TRUE(InBattle<IAllyDragObservable>().IsDragging().Value());
    Engine::EventSystem::Current().GetInput().PointerUp(to);
    host_.Step();
  }
};

// The points' highlights are made while the battle loads, so that the frames in which the first hero chosen lights them up wait
// for none of them.
TEST_F(FirstChoiceTest, TheFirstHeroChosenLightsThePointsUpInFramesThatWaitForNothing) {
  const auto* unit = InBattle<IDeck>().Get(InDeckIndex(0));
  ASSERT_NE(unit, nullptr);
  for (int frame = 0; frame < 3 || !InBattle<IPlayerCost>().Enough(unit->Cost()); ++frame) {
    ASSERT_LT(frame, 2400) << "The cost of the first hero did not come.";
    DrawAndWait();
  }
  const auto icons = Engine::Stage::Current().FindComponents<View::DraggableAllyIcon>();
  const auto icon = std::ranges::find(icons, unit, &View::DraggableAllyIcon::DeckUnit);
  ASSERT_NE(icon, icons.end());
  const auto point = Sight::ReachablePoint((*icon)->Object());
  ASSERT_TRUE(point);
  const auto lit = [] {
    return std::ranges::any_of(InBattle<View::Map>().GetAllyPositions(), [](const View::IAllyPosition* position) {
      return position->View().Find("ActiveTarget")->ActiveSelf();
    });
  };
  Engine::EventSystem::Current().GetInput().PointerDown(*point);
  for (int frame = 0; frame < 4; ++frame) {
    if (frame == 2) Engine::EventSystem::Current().GetInput().PointerUp(*point);
    robot_.Step();
    host_.Show();
    EXPECT_FALSE(host_.IsHoldingFrame()) << "A frame waited for its pictures, " << frame << " frames after the press.";
  }
  EXPECT_TRUE(lit());
}

// What the battle's cast shows is made while it loads, and kept for the battle: a player who waits longer than pixels made ahead
// are otherwise kept, then chooses a hero, which lights the points up, and places a healer, which shows the moment it comes with
// the flash of its arrival, its point's burst and the icons of its effects, meets no frame that waits for them.
TEST_F(FirstChoiceTest, AHeroChosenAndAHealerPlacedAfterALongWaitShowInFramesThatWaitForNothing) {
  const auto& deck = InBattle<IDeck>().DeckUnits();
  const auto healer = std::ranges::find(deck, UnitType::Healer, &DeckUnit::UnitType);
  ASSERT_NE(healer, deck.end()) << "The team has no healer.";
  const DeckUnit& unit = **healer;
  const DeckUnit& other = *deck.at(healer == deck.begin() ? 1 : 0);
  struct Gain final : IPlayerCostRecoverValue {
    explicit Gain(float value) : value(value) {}
    [[nodiscard]] float Value() const override { return value; }
    float value;
  };
  InBattle<IPlayerCost>().IncreaseCost(Gain(unit.Cost().Value() + other.Cost().Value()));
  for (int frame = 0; frame < 3; ++frame) DrawAndWait();
  // Frames of the field as it stands, for longer than the idle rule gives pixels that no frame has taken.
  for (std::uint64_t frame = 0; frame <= Testing::Pictures::KeptUndrawnFrames + 10; ++frame) host_.Show();
  // Those ran none of the game's updates, in which the frames between taps keep the ring of the next tap made: a frame of the
  // game makes it again, as the frames of any wait have, lest the press begin it a frame before it shows.
  DrawAndWait();

  const auto icons = Engine::Stage::Current().FindComponents<View::DraggableAllyIcon>();
  const auto icon = std::ranges::find(icons, &other, &View::DraggableAllyIcon::DeckUnit);
  ASSERT_NE(icon, icons.end());
  const auto press = Sight::ReachablePoint((*icon)->Object());
  ASSERT_TRUE(press);
  Engine::EventSystem::Current().GetInput().PointerDown(*press);
  for (int frame = 0; frame < 3; ++frame) {
    robot_.Step();
    host_.Show();
    EXPECT_FALSE(host_.IsHoldingFrame()) << "A frame waited for the points' highlights, " << frame << " frames after the press.";
  }
  Engine::EventSystem::Current().GetInput().PointerUp(*press);
  robot_.Step();

  const auto& points = InBattle<View::Map>().GetAllyPositions();
  const auto point = std::ranges::find_if(points, [&unit](const View::IAllyPosition* position) {
    return position->IsPlaceable(unit.AttackActionType()) && position->IsUnitAttribute(unit.UnitAttribute());
  });
  ASSERT_NE(point, points.end()) << "No point of the healer's attribute takes it.";
  InBattle<Domain::InGame::UseCase::ISpawnAllyUnitFromDeck>().Do(unit, PositionId((*point)->Id()));
  for (int frame = 0; frame < 20; ++frame) {
    robot_.Step();
    host_.Show();
    EXPECT_FALSE(host_.IsHoldingFrame()) << "A frame waited for its pictures, " << frame << " frames after the healer came.";
  }
  EXPECT_TRUE(std::ranges::any_of(InBattle<ISpawnedUnitList>().GetAllyList().Items(),
                                  [&unit](const IAllyUnit* ally) { return ally->UnitId() == unit.UnitId(); }));
}

// The parts of a figure that only its attacks and skills show, and the shots of the shooters, are made with the cast: a first
// shot and a hero's strikes and skills, long after the battle loaded, meet no frame that waits for them.
TEST_F(FirstChoiceTest, AFirstShotAndAHerosStrikesLongAfterTheBattleLoadedShowInFramesThatWaitForNothing) {
  for (int frame = 0; frame < 3; ++frame) DrawAndWait();
  for (std::uint64_t frame = 0; frame <= Testing::Pictures::KeptUndrawnFrames + 10; ++frame) host_.Show();
  struct Gain final : IPlayerCostRecoverValue {
    [[nodiscard]] float Value() const override { return 100; }
  };
  InBattle<IPlayerCost>().IncreaseCost(Gain());
  hero_ = Place(0, 1);
  other_ = Place(1, 6);
  ASSERT_TRUE(hero_ && other_);
  ASSERT_EQ(other_->AttackStatus().AttackActionType(), AttackActionType::Shoot);

  // The shooter's first shot, with every frame before it drawn and its pictures made.
  const auto shots = [] { return Engine::Stage::Current().FindComponents<View::Projectile::Projectile>().size(); };
  for (int frame = 0; shots() == 0; ++frame) {
    ASSERT_LT(frame, 1800) << "The shooter did not shoot.";
    host_.Show();
    Engine::RasterJobs::WaitUntilIdle();
    robot_.Step();
  }
  host_.Show();
  EXPECT_FALSE(host_.IsHoldingFrame()) << "The frame of the first shot waited for its pictures.";
  Engine::RasterJobs::WaitUntilIdle();

  // Each of the hero's animations played through, frame by frame.
  const Engine::SkeletonRenderer* figure = nullptr;
  for (const View::AllyUnitBase* view : Engine::Stage::Current().FindComponents<View::AllyUnitBase>()) {
    if (&view->Unit() == hero_)
      figure = view->Object().GetComponentInChildren<Engine::SkeletonRenderer>(Engine::Inactive::Include);
  }
  ASSERT_NE(figure, nullptr);
  ASSERT_TRUE(figure->Enabled());
  auto& skeleton = figure->Object().Require<Engine::Skeleton>();
  int played = 0;
  for (const auto& animation : skeleton.Animations()) {
    if (!animation.name.starts_with("attack") && !animation.name.starts_with("skill")) continue;
    ++played;
    skeleton.SetAnimation(animation.name, false);
    for (float time = 0; time < animation.Duration(); time += 1.0F / 60) {
      skeleton.Advance(1.0F / 60);
      host_.Show();
      EXPECT_FALSE(host_.IsHoldingFrame()) << animation.name << " waited for its pictures at " << time << " s.";
      Engine::RasterJobs::WaitUntilIdle();
    }
  }
  EXPECT_GT(played, 0);
}

// The circles of an aim are made while the hero's menu shows its special skill ready, and held while it shows: an aim long after
// the skill became ready under the open menu shows them in a frame that waits for none.
TEST_F(FirstChoiceTest, AnAimLongAfterTheSkillBecameReadyInItsHerosMenuShowsInAFrameThatWaitsForNothing) {
  hero_ = Place(0, 1);
  ASSERT_TRUE(hero_);
  OpenMenu(hero_);
  for (int frame = 0; frame < 3; ++frame) DrawAndWait();
  InBattle<SpecialPoint>().DecreasePoint(ISpecialSkillPointPaid(-SpecialPoint::MaxPoint));  // A full gauge at once.
  ASSERT_TRUE(robot_.StepUntil([this] { return hero_->SpecialSkill()->Enabled().Value(); }));
  for (int frame = 0; frame < 3; ++frame) DrawAndWait();
  // The player reads the menu for longer than the idle rule keeps pixels that no frame has taken.
  for (std::uint64_t frame = 0; frame <= Testing::Pictures::KeptUndrawnFrames + 10; ++frame) host_.Show();

  robot_.Tap("SpecialSkillButton");
  ASSERT_TRUE(InBattle<View::ISpecialSkillRangeSelector>().IsAiming());
  host_.Show();
  EXPECT_FALSE(host_.IsHoldingFrame()) << "The aim's first frame waited for its circle.";
}

// The deck's icons are kept while a hero's menu hides the deck: a menu read for longer than the idle rule keeps pixels that no
// frame draws closes onto icons that show in frames that wait for nothing.
TEST_F(FirstChoiceTest, TheDecksIconsAfterAMenuReadLongShowInFramesThatWaitForNothing) {
  hero_ = Place(0, 1);
  ASSERT_TRUE(hero_);
  StepDrawnAndMade(3);
  OpenMenu(hero_);
  // The field held still, so that nothing new comes meanwhile.
  InBattle<IInGameTimeScaleChanger>().ChangeScale(0);
  StepDrawnAndMade(static_cast<int>(Testing::Pictures::KeptUndrawnFrames) + 10);
  OpenMenu(hero_);
  ASSERT_FALSE(IsMenuOpen());
  ExpectNoFrameHeld(12, "the deck coming back");
}

// The circles of an aim given up stay ready while its hero's menu comes back: the aim tapped next shows in frames that wait for
// nothing.
TEST_F(FirstChoiceTest, ASecondAimAfterOneGivenUpInTheSameMenuShowsInFramesThatWaitForNothing) {
  hero_ = Place(0, 1);
  ASSERT_TRUE(hero_);
  OpenMenu(hero_);
  StepDrawnAndMade(3);
  InBattle<SpecialPoint>().DecreasePoint(ISpecialSkillPointPaid(-SpecialPoint::MaxPoint));  // A full gauge at once.
  ASSERT_TRUE(robot_.StepUntil([this] { return hero_->SpecialSkill()->Enabled().Value(); }));
  StepDrawnAndMade(3);
  int held = 0;
  Robot drawn(host_, [&held](Engine::Host& host) {
    host.Step();
    host.Show();
    held += host.IsHoldingFrame() ? 1 : 0;
    Engine::RasterJobs::WaitUntilIdle();
  });
  const auto button = Robot::PointOf("SpecialSkillButton");
  const auto away = Robot::PointOf("BastionCounter");
  ASSERT_TRUE(button && away);
  drawn.DragBetween(*button, *away);
  ASSERT_TRUE(IsMenuOpen()) << "The aim was not given up.";
  for (int frame = 0; frame < 30; ++frame) drawn.Step();

  held = 0;
  drawn.Tap("SpecialSkillButton");
  ASSERT_TRUE(InBattle<View::ISpecialSkillRangeSelector>().IsAiming());
  for (int frame = 0; frame < 40; ++frame) drawn.Step();
  EXPECT_EQ(held, 0) << "Frames of the second aim waited for its circles.";
}

// A hero's first drag from the deck shows its figure, its range and its summary in frames that wait for nothing.
TEST_F(FirstChoiceTest, AHerosFirstDragFromTheDeckShowsInFramesThatWaitForNothing) {
  struct Gain final : IPlayerCostRecoverValue {
    [[nodiscard]] float Value() const override { return 100; }
  };
  InBattle<IPlayerCost>().IncreaseCost(Gain());
  StepDrawnAndMade(3);
  const auto* unit = InBattle<IDeck>().Get(InDeckIndex(0));
  ASSERT_NE(unit, nullptr);
  const auto from = Robot::PointOf(Format("AllyIcon{0}", unit->UnitId().Value()));
  ASSERT_TRUE(from);
  const Vector2 to = Engine::Screen::Size() * 0.5F;
  Engine::EventSystem::Current().GetInput().PointerDown(*from);
  for (int frame = 0; frame < 30; ++frame) {
    Engine::EventSystem::Current().GetInput().PointerMove(Lerp(*from, to, std::min(1.0F, static_cast<float>(frame) / 10)));
    robot_.Step();
    host_.Show();
    EXPECT_FALSE(host_.IsHoldingFrame()) << "A frame of the drag waited for its pictures, " << frame << " frames in.";
    Engine::RasterJobs::WaitUntilIdle();
  }
  EXPECT_TRUE(InBattle<IAllyDragObservable>().IsDragging().Value());
  Engine::EventSystem::Current().GetInput().PointerUp(to);
  robot_.Step(2);
}

// The range that a drag from the deck shows is made before what the battle still makes ahead: a first drag early in the battle,
// while the workers are behind with the cast, shows it in frames that wait for nothing.
TEST_F(FirstChoiceTest, AHerosFirstDragBehindPicturesMadeAheadShowsItsRangeInFramesThatWaitForNothing) {
  const auto from = SecondHeroAfterATouch();
  ASSERT_TRUE(from);
  std::optional<BusyRasterisers> busy(std::in_place);
  // Queued behind those and never done, as what the battle makes ahead as it loads.
  const BusyRasterisers ahead;
  Engine::EventSystem::Current().GetInput().PointerDown(*from);
  host_.Step();
  busy.reset();
  // A finger takes frames of the wall's time to move from the press into a drag, in which the range is made before the backlog;
  // the frames below come as fast as the machine goes, so they begin once it is, and a range left behind the backlog is never.
  for (const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
       Testing::Pictures::IsMakingAny() && std::chrono::steady_clock::now() < giveUp;)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ExpectADragInFramesThatWaitForNothing(*from);
}

// A quick flick starts the drag before the range begun at its press is made: a smaller circle, begun first and made in half the
// time, stands in for it meanwhile. Here the press has room to begin only the smaller one, so the range is still being made as
// the drag starts.
TEST_F(FirstChoiceTest, AQuickFlickFromTheDeckShowsASmallerRangeWhileTheRangeIsMade) {
  const auto from = SecondHeroAfterATouch();
  ASSERT_TRUE(from);
  // The shooter's range is 800 pixels across, 2.6 MB, and the smaller circle 566, 1.3 MB.
  Engine::PicturesAhead room(Engine::Stage::Current(),
                             {.keeps = Engine::PicturesAhead::Keeps::UntilDrawn, .mostBytes = 2'000'000});
  room.Ready([&] {
    Engine::EventSystem::Current().GetInput().PointerDown(*from);
    host_.Step();
  });
  ASSERT_GT(room.RefusedBytes(), 0U) << "The press had room for the whole range.";
  Engine::RasterJobs::WaitUntilIdle();
  ExpectADragInFramesThatWaitForNothing(*from);
}

// A hero's detail is filled and its pictures begun as a press on its deck icon outlasts a tap: the frame in which the press
// becomes a long press shows the detail whole.
TEST_F(FirstChoiceTest, ADetailFromALongPressOnTheDeckShowsInFramesThatWaitForNothing) {
  StepDrawnAndMade(3);
  const auto* unit = InBattle<IDeck>().Get(InDeckIndex(1));
  ASSERT_NE(unit, nullptr);
  const auto icon = Robot::PointOf(Format("AllyIcon{0}", unit->UnitId().Value()));
  ASSERT_TRUE(icon);
  const auto open = [] { return InBattle<IUnitDetailObservable>().Visible().Value(); };
  Engine::EventSystem::Current().GetInput().PointerDown(*icon);
  for (int frame = 0; !open(); ++frame) {
    ASSERT_LT(frame, 60) << "The long press did not open the detail.";
    host_.Show();
    Engine::RasterJobs::WaitUntilIdle();
    robot_.Step();
  }
  Engine::EventSystem::Current().GetInput().PointerUp(*icon);
  ExpectNoFrameHeld(3, "the detail");
}

// A hero whose detail cannot be filled says why once, as the detail opens, and not again as it is readied a moment before.
TEST_F(FirstChoiceTest, AHeroWhoseDetailCannotBeFilledSaysWhyOnceAsItOpens) {
  struct Case {
    std::string id;
    Log::Level level;
    std::vector<std::string_view> whys;
    /// On the field, from a slot that the deck does not have.
    bool isOutsideTheDeck = false;
  };
  auto& details = InBattle<Presenter::UnitDetailPresenter>();
  const DeckUnit* owned = InBattle<IDeck>().Get(InDeckIndex(0));
  ASSERT_NE(owned, nullptr);
  for (const Case& bad : {Case{"12a", Log::Level::Error, {"is not a number"}},
                          Case{"987654321",
                               Log::Level::Warning,
                               {"owns no hero 987654321", "指定のユーザーユニットが存在しません ユニットID:987654321"}},
                          Case{owned->UnitId().Value(), Log::Level::Error, {"The deck has no slot 9"}, true}}) {
    SCOPED_TRACE(bad.id);
    for (const std::string_view why : bad.whys) AllowErrorLog(why);
    DeckUnit hero(InBattle<IInGameTime>(), Hero{.Id = bad.id}.Slot(), InDeckIndex(bad.isOutsideTheDeck ? 9 : 0));
    if (bad.isOutsideTheDeck) {
      // The battle's skills are set for the deck's slots alone.
      AllowErrorLog("ユニットのSpecialSkill設定が正しくありません");
      AllowErrorLog("index:InDeckIndex { IndexType = Ally, Value = 9 } ユニットのActiveSkill設定が正しくありません");
      const AllySpawnOrder order(*InBattle<IAllyPlaces>().Get(PositionId(3)), hero);
      IAllyUnit& ally = *InBattle<AllyUnitFactory>().Create(order).Unit;
      details.Show(ally, false);
      details.Show(ally);
    } else {
      details.Show(hero, false);
      details.Show(hero);
    }
    for (const std::string_view why : bad.whys)
      EXPECT_THAT(LoggedLines(bad.level), testing::Contains(testing::HasSubstr(why)).Times(1)) << why;
    EXPECT_FALSE(InBattle<IUnitDetailObservable>().Visible().Value());
  }
}

// The icon of an enemy's summary is begun as the enemy is pressed, and the detail readied with its figure while the summary
// shows: the tap on the enemy and the one on the summary's button show them in frames that wait for nothing.
TEST_F(FirstChoiceTest, AnEnemysSummaryAndDetailShowInFramesThatWaitForNothing) {
  const auto& enemies = InBattle<ISpawnedUnitList>().GetEnemyList();
  ASSERT_TRUE(robot_.StepUntil([&enemies] { return enemies.Count() > 0; }, 60));
  StepDrawnAndMade(3);
  const IEnemyUnit& enemy = *enemies.Items().front();
  const Vector2 at = Engine::Camera::Main()->WorldToScreenPoint(enemy.BodyArea().Center().ToVector2());
  Engine::EventSystem::Current().GetInput().PointerDown(at);
  StepDrawnAndMade(2);
  Engine::EventSystem::Current().GetInput().PointerUp(at);
  ExpectNoFrameHeld(10, "the summary");
  EXPECT_EQ(InBattle<View::IEnemySummaryDetail>().ShownUnit(), &enemy);

  StepDrawnAndMade(20);
  robot_.Tap("EnemyDetailButton");
  ASSERT_TRUE(InBattle<IEnemyDetailObservable>().Visible().Value());
  ExpectNoFrameHeld(10, "the detail");
}

// The reach and marks of an active skill are made as its hero's menu opens while the skill cools, and held while the menu shows:
// the skill that becomes ready under the menu shows them in a frame that waits for nothing, however busy the workers are then.
TEST_F(FirstChoiceTest, TheMarksOfASkillThatBecomesReadyUnderItsMenuShowInAFrameThatWaitsForNothing) {
  struct Gain final : IPlayerCostRecoverValue {
    [[nodiscard]] float Value() const override { return 100; }
  };
  InBattle<IPlayerCost>().IncreaseCost(Gain());
  other_ = Place(1, 6);
  ASSERT_TRUE(other_);
  ActiveSkill& skill = *other_->ActiveSkill();
  InBattle<SkillAutoMode>().ChangeTo(false);
  ASSERT_TRUE(robot_.StepUntil([&skill] { return skill.Enabled().Value(); }, 60));
  skill.Start();
  StepDrawnAndMade(3);
  OpenMenu(other_);
  StepDrawnAndMade(3);
  // The player reads the menu for longer than the idle rule keeps pixels that no frame has taken.
  for (std::uint64_t frame = 0; frame <= Testing::Pictures::KeptUndrawnFrames + 10; ++frame) host_.Show();
  const auto remaining = [&skill] { return skill.RemainingCoolTime().Value().RemainingSeconds(); };
  ASSERT_TRUE(robot_.StepUntil([&remaining] { return remaining() < 0.1F; }, 60));
  StepDrawnAndMade(2);
  ASSERT_TRUE(IsMenuOpen());
  ASSERT_FALSE(skill.Enabled().Value());

  const BusyRasterisers busy;
  for (int frame = 0; !skill.Enabled().Value(); ++frame) {
    ASSERT_LT(frame, 60) << "The skill did not become ready.";
    host_.Step();
  }
  host_.Show();
  EXPECT_FALSE(host_.IsHoldingFrame()) << "The frame in which the skill became ready waited for its marks.";
}

// A special skill that becomes ready while the battle is paused has its aim's circles made as play comes back.
TEST_F(FirstChoiceTest, AnAimOfASkillThatBecameReadyDuringAPauseShowsInAFrameThatWaitsForNothing) {
  hero_ = Place(0, 1);
  ASSERT_TRUE(hero_);
  OpenMenu(hero_);
  StepDrawnAndMade(3);
  auto& status = InBattle<Domain::InGame::UseCase::IInGameStatusController>();
  status.ChangeMode(InGameMode::Pause);
  InBattle<SpecialPoint>().DecreasePoint(ISpecialSkillPointPaid(-SpecialPoint::MaxPoint));  // A full gauge at once.
  ASSERT_TRUE(robot_.StepUntil([this] { return hero_->SpecialSkill()->Enabled().Value(); }));
  StepDrawnAndMade(3);
  status.ChangeMode(InGameMode::Play);
  StepDrawnAndMade(3);
  ASSERT_TRUE(IsMenuOpen());

  robot_.Tap("SpecialSkillButton");
  ASSERT_TRUE(InBattle<View::ISpecialSkillRangeSelector>().IsAiming());
  host_.Show();
  EXPECT_FALSE(host_.IsHoldingFrame()) << "The aim's first frame waited for its circle.";
}

// A hero's special skill, used twice a long while apart: its close-ups and what they play, and its aura, slash and glows on the
// field after them, are held for the battle as it loads, and neither the frames that show them again nor those in which the
// close-ups begin from the pose that their last showing left wait for their pictures.
TEST_F(FirstChoiceTest, AHerosSpecialSkillUsedTwiceShowsInFramesThatWaitForNothing) {
  hero_ = Place(0, 1);
  ASSERT_TRUE(hero_);
  int fired = 0;
  Lifetime watching;
  InBattle<Presenter::ISpecialSkillPresenter>().OnSkillEffectStart().Subscribe(watching,
                                                                               [&fired](const SpecialSkillRequest&) { ++fired; });
  for (int use = 1; use <= 2; ++use) {
    OpenMenu(hero_);
    InBattle<SpecialPoint>().DecreasePoint(ISpecialSkillPointPaid(-SpecialPoint::MaxPoint));  // A full gauge at once.
    ASSERT_TRUE(robot_.StepUntil([this] { return hero_->SpecialSkill()->Enabled().Value(); }, 60));
    StepDrawnAndMade(3);
    robot_.Tap("SpecialSkillButton");
    ASSERT_TRUE(InBattle<View::ISpecialSkillRangeSelector>().IsAiming());
    StepDrawnAndMade(40);  // Past the half second in which a tapped aim takes no touch.
    const Vector2 feet = Engine::Camera::Main()->WorldToScreenPoint(hero_->BodyArea().Position().ToVector2());
    Engine::EventSystem::Current().GetInput().PointerDown(feet);
    StepDrawnAndMade(2);
    Engine::EventSystem::Current().GetInput().PointerUp(feet);
    // Its close-ups, and long enough on the field for the hero's strikes, in frames that each make what they began.
    for (int frame = 0; frame < 720; ++frame) {
      robot_.Step();
      host_.Show();
      EXPECT_FALSE(host_.IsHoldingFrame()) << "A frame of use " << use << " waited for its pictures, " << frame
                                           << " frames after it fired.";
      Engine::RasterJobs::WaitUntilIdle();
    }
    ASSERT_EQ(fired, use);
  }
}

using RelocationTest = BattleControlsTest;

TEST_F(RelocationTest, AHeroThatLeavesWhileItsNewPointIsChosenTakesTheChoiceWithIt) {
  auto& relocation = InBattle<Presenter::AllyRelocateSelectPresenter>();
  relocation.StartRelocateSelect(*hero_);
  ASSERT_TRUE(relocation.IsSelectMode().Value());
  InBattle<Domain::InGame::UseCase::WithdrawalAlly>().Do(*hero_);
  robot_.Step();
  EXPECT_FALSE(relocation.IsSelectMode().Value());

  // A tap on a free point afterwards pays for nothing.
  const float cost = InBattle<IPlayerCost>().Cost().Value();
  const auto* point = InBattle<View::Map>().GetAllyPosition(PositionId(2));
  ASSERT_NE(point, nullptr);
  robot_.StepSeconds(0.2F);
  robot_.TapAt(Engine::Camera::Main()->WorldToScreenPoint(point->View().Position().XY()));
  EXPECT_GE(InBattle<IPlayerCost>().Cost().Value(), cost);
}

using BackKeyTest = BattleControlsTest;

TEST_F(BackKeyTest, TheBackKeyClosesAnOpenDetailBeforeItPausesAndPausesOnlyInPlay) {
  const auto mode = [] { return InBattle<IReadOnlyInGameModeStatus>().Mode().Value(); };
  const auto isDetailOpen = [] { return InBattle<IUnitDetailObservable>().Visible().Value(); };
  InBattle<Presenter::UnitDetailPresenter>().Show(*hero_);
  robot_.Step();
  ASSERT_TRUE(isDetailOpen());
  robot_.Press(Engine::Key::Back);
  robot_.Step();
  EXPECT_FALSE(isDetailOpen());
  EXPECT_EQ(mode(), InGameMode::Play);

  robot_.StepSeconds(0.5F);
  robot_.Press(Engine::Key::Back);
  robot_.Step();
  EXPECT_EQ(mode(), InGameMode::Pause);
  robot_.Press(Engine::Key::Back);  // No pause is registered outside play.
  robot_.Step();
  EXPECT_EQ(mode(), InGameMode::Pause);
}

using DeckIconTapTest = BattleControlsTest;

TEST_F(DeckIconTapTest, TheIconOfAHeroOnTheFieldOpensItsMenuWhoseSummaryTakesTheBarsPlaceAndAHeroInTheDeckOpensNone) {
  const auto icon = [](const IAllyUnit* ally) { return Format("AllyIcon{0}", ally->UnitId().Value()); };
  const auto& menu = InBattle<View::IUnitMenu>();
  const auto& summary = InBattle<View::AllySummaryDetail>();
  robot_.StepSeconds(0.3F);

  robot_.Tap(icon(hero_));
  robot_.StepSeconds(0.3F);
  EXPECT_TRUE(IsMenuOpen());
  EXPECT_EQ(menu.Unit(), hero_);
  // While the menu is open, the hero's summary stands where the deck bar was.
  EXPECT_EQ(summary.AllyUnit(), hero_);
  EXPECT_FALSE(Robot::PointOf(icon(other_)));

  OpenMenu(hero_);
  robot_.StepSeconds(0.3F);
  EXPECT_FALSE(IsMenuOpen());
  EXPECT_FALSE(summary.Object().ActiveInHierarchy());
  robot_.Tap(icon(other_));
  robot_.StepSeconds(0.3F);
  EXPECT_TRUE(IsMenuOpen());
  EXPECT_EQ(menu.Unit(), other_);
  EXPECT_EQ(summary.AllyUnit(), other_);
  OpenMenu(other_);
  robot_.StepSeconds(0.3F);

  // A hero that left the field is a deck unit again: its icon's tap starts placing it and opens no menu.
  const std::string heroIcon = icon(hero_);
  InBattle<Domain::InGame::UseCase::WithdrawalAlly>().Do(*hero_);
  robot_.StepSeconds(0.3F);
  robot_.Tap(heroIcon);
  robot_.Step();
  EXPECT_FALSE(IsMenuOpen());
}

/// A hero dragged from its deck icon by a real finger.
class AllyDragTest : public BattleSceneTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Play(MainQuest(1, 8)));
    unit_ = InBattle<IDeck>().Get(InDeckIndex(0));
    ASSERT_TRUE(robot_.StepUntil([this] { return InBattle<IPlayerCost>().Enough(unit_->Cost()); }, 40));
  }

  /// Takes Akari from the deck and holds her over point 1, which takes a melee hero.
  void DragOverPoint() {
    const Vector2 from = robot_.Aim(Format("AllyIcon{0}", unit_->UnitId().Value()));
    point_ = InBattle<View::Map>().GetAllyPosition(PositionId(1));
    ASSERT_NE(point_, nullptr);
    over_ = Engine::Camera::Main()->WorldToScreenPoint(point_->View().Position().XY());
    Engine::EventSystem::Current().GetInput().PointerDown(from);
    robot_.Step();
    for (int frame = 1; frame <= 12; ++frame) {
      Engine::EventSystem::Current().GetInput().PointerMove(Lerp(from, over_, static_cast<float>(frame) / 12));
      robot_.Step();
    }
    robot_.Step(3);
  }

  static bool IsDragging() { return InBattle<IAllyDragObservable>().IsDragging().Value(); }
  static View::AllyDraggableUnit* Draggable() { return Engine::Stage::Current().FindComponent<View::AllyDraggableUnit>(); }
  static bool CanPanAndZoom() { return InBattle<View::CameraController>().IsEnable(); }
  static const std::vector<IAllyUnit*>& Allies() { return InBattle<ISpawnedUnitList>().GetAllyList().Items(); }

  const IDeckUnit* unit_ = nullptr;
  const View::AllyPositionBase* point_ = nullptr;
  Vector2 over_;
};

TEST_F(AllyDragTest, AHeroDraggedOverAPointStandsOnItWithItsRangeAndIsPlacedThereOnRelease) {
  DragOverPoint();
  ASSERT_TRUE(IsDragging());
  EXPECT_FALSE(CanPanAndZoom());
  EXPECT_EQ(InBattle<IInGameTime>().TimeScale(), 0);
  View::AllyDraggableUnit* draggable = Draggable();
  ASSERT_NE(draggable, nullptr);
  EXPECT_EQ(draggable->TargetPosition(), point_);
  Engine::SceneObject& figure = *draggable->Object().Find("View");
  EXPECT_EQ(figure.Position().XY(), point_->View().Position().XY());
  // The figure in hand is no hero of the field: its gauges stay off.
  const auto* gauges = figure.GetComponentInChildren<View::UnitGauges>(Engine::Inactive::Include);
  ASSERT_NE(gauges, nullptr);
  EXPECT_FALSE(gauges->Object().ActiveInHierarchy());
  const Engine::SceneObject& range = *draggable->Object().Find("AttackRange");
  EXPECT_TRUE(range.ActiveSelf());
  EXPECT_FLOAT_EQ(range.LocalScale().x, 2 * static_cast<float>(unit_->Status().AttackRange) / 100);
  // The points that take her light up, the others are marked as closed to her.
  const auto lit = [](const View::IAllyPosition& point) {
    return std::pair(point.View().Find("ActiveTarget")->ActiveSelf(), point.View().Find("CantPlacedIcon")->ActiveSelf());
  };
  for (const View::IAllyPosition* point : InBattle<View::Map>().GetAllyPositions()) {
    const bool takes = point->IsPlaceable(unit_->AttackActionType());
    EXPECT_EQ(lit(*point), std::pair(takes, !takes)) << point->View().Name();
  }
  Shot("dragging");

  Engine::EventSystem::Current().GetInput().PointerUp(over_);
  robot_.Step(2);
  ASSERT_EQ(Allies().size(), 1U);
  EXPECT_EQ(Allies()[0]->Placement().PositionId(), PositionId(1));
  EXPECT_FALSE(IsDragging());
  EXPECT_TRUE(CanPanAndZoom());
  EXPECT_EQ(Draggable(), nullptr);
  for (const View::IAllyPosition* point : InBattle<View::Map>().GetAllyPositions()) {
    EXPECT_FALSE(point->View().Find("CantPlacedIcon")->ActiveSelf()) << point->View().Name();
  }
}

TEST_F(AllyDragTest, APauseDropsTheHeroInHandAndPlacesNothing) {
  DragOverPoint();
  ASSERT_TRUE(IsDragging());
  InBattle<Domain::InGame::UseCase::IInGameStatusController>().ChangeMode(InGameMode::Pause);
  robot_.Step();
  EXPECT_FALSE(IsDragging());
  EXPECT_TRUE(CanPanAndZoom());
  EXPECT_EQ(Draggable(), nullptr);
  Engine::EventSystem::Current().GetInput().PointerUp(over_);
  InBattle<Domain::InGame::UseCase::IInGameStatusController>().ChangeMode(InGameMode::Play);
  robot_.Step(2);
  EXPECT_TRUE(Allies().empty());
}

TEST_F(AllyDragTest, APressLetGoWhileInputIsOffNeitherTapsNorBecomesALongPress) {
  const std::string name = Format("AllyIcon{0}", unit_->UnitId().Value());
  const Vector2 at = robot_.Aim(name);
  const auto& icon = Engine::Stage::Current().Find(name)->Require<View::DraggableAllyIcon>();
  int longPresses = 0;
  Lifetime watching;
  icon.OnLongPress().Subscribe(watching, [&longPresses] { ++longPresses; });
  auto& status = InBattle<Domain::InGame::UseCase::IInGameStatusController>();

  Engine::EventSystem::Current().GetInput().PointerDown(at);
  robot_.Step();
  status.ChangeMode(InGameMode::Pause);
  Engine::EventSystem::Current().GetInput().PointerUp(at);
  robot_.Step();
  status.ChangeMode(InGameMode::Play);
  robot_.StepSeconds(1);
  EXPECT_EQ(longPresses, 0);
  EXPECT_FALSE(InBattle<IAllyTapSpawnObservable>().IsSelectMode().Value());
}

}  // namespace
}  // namespace Vorlan::Testing
