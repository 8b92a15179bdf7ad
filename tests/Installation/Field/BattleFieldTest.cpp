#include <cstdlib>
#include <filesystem>
#include <set>

#include "Domain/InGame/Model/Ailment/Disorder.h"
#include "Domain/InGame/Model/Ailment/StatusCondition.h"
#include "Domain/InGame/Model/Combat/BodyArea.h"
#include "Domain/InGame/Model/Combat/UnitAttackStatus.h"
#include "Domain/InGame/Model/Combat/UnitDamageStatus.h"
#include "Domain/InGame/Model/Deck/Deck.h"
#include "Domain/InGame/Model/Deck/PlayerCost.h"
#include "Domain/InGame/Model/Effect/BuffDebuff.h"
#include "Domain/InGame/Model/Placement/AllyPlacement.h"
#include "Domain/InGame/Model/Skill/SkillAutoMode.h"
#include "Domain/InGame/Model/Status/BuffDebuffStatus.h"
#include "Domain/InGame/Model/Unit/SpawnedUnitList.h"
#include "Domain/InGame/UseCase/Flow/InGameStatusController.h"
#include "Domain/InGame/UseCase/Spawn/AllySpawner.h"
#include "Domain/InGame/UseCase/Spawn/Despawning.h"
#include "Domain/SceneDTO/ToHomeDTO.h"
#include "Engine/Animation/SequencePlayer.h"
#include "Engine/BehaviourTree/Tree.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Png.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/WorldRenderers.h"
#include "Engine/Storage/Files.h"
#include "Presentation/InGame/Presenter/SpecialSkillPresenter.h"
#include "Presentation/InGame/Presenter/UnitCommandPresenters.h"
#include "Presentation/InGame/View/AllyUnit/AllySpawner.h"
#include "Presentation/InGame/View/AreaOfEffect.h"
#include "Presentation/InGame/View/Effect/DamageEffectSpawner.h"
#include "Presentation/InGame/View/Effect/EffectsByUnit.h"
#include "Presentation/InGame/View/Enemy/EnemySpawner.h"
#include "Presentation/InGame/View/EnemyMoveRouteTrail/EnemyMoveRouteTrail.h"
#include "Presentation/InGame/View/Hud/UnitEffectIcons.h"
#include "Presentation/InGame/View/Map/Map.h"
#include "Presentation/InGame/View/SpecialSkill/SpecialSkillDirector.h"
#include "Support/Battle/BattleSceneTest.h"
#include "Support/Battle/HeadlessBattle.h"
#include "Support/Logs/Logs.h"
#include "Support/Screen/Roots.h"

namespace Vorlan::Testing {
namespace {

using namespace Domain::InGame::Model;
namespace View = Presentation::InGame::View;

/// The sample quests in the real battle scenes, with stand-ins for the controls, which start the battle as the opening would.
class BattleFieldTest : public BattleSceneTest {
 public:
  using BattleSceneTest::EditQuest;
  using BattleSceneTest::EditStageRow;

 protected:
  BattleFieldTest() {
    Container& project = game_->Project();
    project.BindInstance<FakeBattleControls, IInputEnable, IRelocateSelectable>(controls_);
    project.BindInstance<IUnitDetailObservable>(controls_.UnitDetail);
    project.BindInstance<IEnemyDetailObservable>(controls_.EnemyDetail);
    // The sample content has no cut-ins, cinematics or effects yet; the battle goes on without them.
    for (const char* missing :
         {"SetUpLoad failed list", "prefab null error : SpecialSkills/", "prefab null error : Prefabs/Effects/"})
      AllowErrorLog(missing);
  }

  /// Into the quest, and past its opening.
  void Start(int chapter, int quest) {
    // A failed ASSERT in this helper or in Place returns from the helper alone; the calling test
    // goes on with its next line.
    Load(MainQuest(chapter, quest));
    ASSERT_TRUE(robot_.StepUntil([] { return IsIn("InGame"); }, 60));
    // Stands in for the end of the opening, which is what would otherwise set the mode. The step
    // after it gives the battle a frame in the new mode before the test acts.
    InBattle<Domain::InGame::UseCase::IInGameStatusController>().ChangeMode(InGameMode::Play);
    Step();
  }

  /// Places as the controls would, once the cost is there.
  void Place(int slot, int point) {
    // Slots count from zero. The null check comes first because the cost is read through this
    // pointer while waiting.
    const auto* unit = InBattle<IDeck>().Get(InDeckIndex(slot));
    ASSERT_NE(unit, nullptr);
    ASSERT_TRUE(robot_.StepUntil([unit] { return InBattle<IPlayerCost>().Enough(unit->Cost()); }, 40));
    // Counted after the wait, since heroes may fall while the cost builds up. Exactly one more
    // figure after a single step shows that the placement was accepted and has its view.
    const auto before = Allies().Count();
    InBattle<Domain::InGame::UseCase::ISpawnAllyUnitFromDeck>().Do(*unit, PositionId(point));
    Step();
    ASSERT_EQ(Allies().Count(), before + 1);
  }

  /// The cinematic's camera while a special skill's close-up shows.
  static const Engine::Camera* SpecialCamera() {
    // Looked up by object name on each call and null while no close-up shows, so tests can poll it
    // and should ask again after a step instead of keeping the pointer.
    const auto cameras = Engine::Camera::All();
    const auto found =
        std::ranges::find(cameras, "SpecialCamera", [](const Engine::Camera* camera) { return camera->Object().Name(); });
    return found == cameras.end() ? nullptr : *found;
  }

  // A reference to the battle's live list, so its count and order change as heroes come and go. It
  // must not be kept beyond the battle that owns it.
  static const ReactiveCollection<View::AllyUnitBase*>& Allies() {
    return InBattle<View::IAllySpawnedUnitViewList>().GetAllyList();
  }

  /// Fires the special skill of `hero` at its own feet, as the aiming controls do on release, and gives the modes that
  /// the battle passes through until it plays again.
  std::vector<InGameMode> FireSpecialSkill(View::AllyUnitBase& hero) {
    // Declared before the subscription's lifetime, so that the lifetime ends first and nothing
    // writes to the list once it is gone.
    std::vector<InGameMode> modes;
    Lifetime watching;
    // Subscribing reports the current mode at once, which is why the lists expected by the callers
    // begin with Play and why back() below has an element to read.
    InBattle<IReadOnlyInGameModeStatus>().Mode().Subscribe(watching, [&modes](InGameMode mode) { modes.push_back(mode); });
    const Position at = hero.Unit().BodyArea().Position();
    // The mode has to leave Play before this call returns. If it changed a frame later, the last
    // entry would still be Play and the loop would end without a single step.
    InBattle<Presentation::InGame::Presenter::ISpecialSkillPresenter>().EffectStart({&hero.Unit(), {at.X(), at.Y()}});
    // Ends on the return to Play, or after 600 frames if the battle hangs. In that case the list
    // lacks its final Play and the caller's comparison fails.
    for (int frame = 0; frame < 600 && modes.back() != InGameMode::Play; ++frame) {
      Step();
      // Into the cut-in, and into the cinematic as the skill lands.
      if (frame == 50) Shot("special-cutin");
      if (frame == 142) Shot("special");
    }
    return modes;
  }

  FakeBattleControls controls_;
};

TEST_F(BattleFieldTest, ShowsHeroesOfEveryKindAgainstWalkersFlyersAndForts) {
  Start(1, 8);
  // Heroes that fight and fire their skills clear this short quest while the last of them still wait for their cost, so the
  // enemies are counted as they come rather than looked for at the end.
  const auto& enemies = InBattle<View::IEnemySpawnedUnitViewList>();
  // Starts from those already on the field, because ObserveAdd reports only later arrivals. With
  // two present and three added the count ends at five, however many have been beaten meanwhile.
  auto enemiesSeen = enemies.GetEnemyList().Count();
  auto fortsSeen = enemies.GetFortList().Count();
  // Declared after the counters that the callbacks write to, so the subscriptions end before the
  // counters do.
  Lifetime watching;
  enemies.GetEnemyList().ObserveAdd().Subscribe(watching, [&enemiesSeen](const auto&) { ++enemiesSeen; });
  enemies.GetFortList().ObserveAdd().Subscribe(watching, [&fortsSeen](const auto&) { ++fortsSeen; });

  // Gantetsu, Koharu, Sora, Akari, Hayate: tank, healer, shooter, melee and charger. Those who kill slowest come first, so that
  // the battle is not won before the last of them has its cost.
  const std::pair<int, int> placements[] = {{5, 2}, {6, 4}, {1, 6}, {0, 1}, {2, 0}};
  // Each placement waits for its own cost, so the battle runs on between them and the first heroes
  // are fighting long before the last one arrives.
  for (const auto [slot, point] : placements) {
    Place(slot, point);
    if (Allies().Count() == 3) Shot("fighting");
  }
  Shot("placing");
  // Five on the field at once also means that none of the earlier heroes fell during the waits.
  ASSERT_EQ(Allies().Count(), 5);

  // The typeid of the dereferenced pointer names the concrete view class, so five entries mean
  // five different classes; two heroes sharing a class would leave four.
  std::set<std::string> kinds;
  for (const View::AllyUnitBase* view : Allies()) {
    kinds.insert(typeid(*view).name());
    const auto& position = view->Unit().Placement().Position().Value();
    // The figure has to stand where the model says its unit is, not merely exist.
    EXPECT_NEAR(view->Object().Position().x, position.X(), 1e-4);
  }
  EXPECT_EQ(kinds.size(), 5u);
  EXPECT_GT(fortsSeen, 0u);
  EXPECT_GT(enemiesSeen, 0u);
}

/// The figure of the hero in `slot`, which must be on the field.
Engine::Handle<View::AllyUnitBase> FigureOf(const ReactiveCollection<View::AllyUnitBase*>& allies, int slot) {
  // Matches by deck index rather than by position in the list, which follows the order of arrival.
  // Gives an empty handle when no figure matches, so callers assert the result before they use it.
  const auto found = std::ranges::find_if(allies, [slot](const auto* view) { return view->Unit().Index() == InDeckIndex(slot); });
  return found == allies.end() ? nullptr : *found;
}

TEST_F(BattleFieldTest, HeroesLeaveWithTheirWholeFigureAndAHealerSkillsAtOnce) {
  Start(1, 8);
  Place(0, 1);  // Akari, a melee unit
  Place(6, 4);  // Koharu, a healer
  const auto melee = FigureOf(Allies(), 0);
  const auto healer = FigureOf(Allies(), 6);
  ASSERT_TRUE(melee && healer);

  auto& animators = InBattle<Presentation::InGame::Presenter::IActiveSkillAnimators>();
  // Compares addresses: the lookup by unit must give the very animator that sits on the figure,
  // not an equal one.
  EXPECT_EQ(&animators.Get(melee->Unit()), melee->ActiveSkillAnimator());
  // The callbacks add 1 and 10 so that the sum tells them apart: the first alone gives 1, the
  // second alone 10, both once 11. No step follows, so a healer has to run both before Play
  // returns.
  int calls = 0;
  animators.Get(healer->Unit()).Play([&calls] { ++calls; }, [&calls] { calls += 10; });
  EXPECT_EQ(calls, 11);

  // Its shadow, gauge and texts go with it, not only its lantern.
  const Engine::Handle<Engine::SceneObject> healerRoot = healer->Object();
  // The root's handle is taken beforehand because the figure cannot be asked for it once it is
  // gone. A handle turns false when its object is destroyed, which is what the check below reads.
  InBattle<Domain::InGame::UseCase::IWithdrawalAlly>().Do(healer->Unit());
  Step();
  EXPECT_FALSE(healerRoot);
  EXPECT_EQ(Allies().Count(), 1);

  const Engine::Handle<Engine::SceneObject> meleeRoot = melee->Object();
  // As the battle does when its hit points run out.
  IAllyUnit& fallen = melee->Unit();
  // The unit is despawned first and then taken off the list, the same order as in the test of the
  // fallen further down.
  fallen.Despawn();
  InBattle<IAllyUnitAdditive>().RemoveAlly(fallen);
  // The list drops the hero without a step, while its figure may take a moment to leave; hence the
  // three seconds before its root is checked.
  EXPECT_EQ(Allies().Count(), 0);
  StepSeconds(3);
  EXPECT_FALSE(meleeRoot);
}

TEST_F(BattleFieldTest, AHealersLanternOpensAndClosesForEachHealAndHealsAgain) {
  Start(1, 8);
  Place(0, 5);  // Akari, a melee unit, beside
  Place(6, 4);  // Koharu, a healer
  const auto melee = FigureOf(Allies(), 0);
  const auto healer = FigureOf(Allies(), 6);
  ASSERT_TRUE(melee && healer);
  int heals = 0;
  // Counts heals on the melee hero who receives them, so an animation that plays without healing
  // adds nothing.
  melee->Unit().DamageStatus().OnHeal().Subscribe(lifetime_, [&heals](const HealResult&) { ++heals; });
  int longest = 0;
  int frames = 0;
  // At 60 frames a second this is 12 seconds. With a heal every 2.5 seconds, 12 / 2.5 = 4.8, so
  // four whole rounds fit with some time left for the first to begin.
  for (int frame = 0; frame < 12 * 60; ++frame) {
    Step();
    // Length of the current unbroken run in the attack animation. Three frames in and one out give
    // 1, 2, 3, 0, and the longest run stays 3. A lantern that never closed would let it grow
    // towards 720.
    frames = healer->Unit().IsInAttackAnimation() ? frames + 1 : 0;
    longest = std::max(longest, frames);
  }
  EXPECT_LT(longest, 90) << "an action is \"open\" and then \"close\", about a second";
  EXPECT_GE(heals, 4) << "one heal every cool time of two and a half seconds";
}

TEST_F(BattleFieldTest, AHeroCommandedToItsActiveSkillPlaysItAndFightsOn) {
  Start(1, 8);
  // Automatic skills are off, so that the request below is what starts the skill and not the hero
  // itself during the wait.
  InBattle<ISkillAutoMode>().ChangeTo(false);
  Place(0, 1);
  const auto melee = FigureOf(Allies(), 0);
  ASSERT_TRUE(melee);
  IAllyUnit& hero = melee->Unit();
  const auto* skill = hero.ActiveSkill();
  ASSERT_NE(skill, nullptr);
  // The skill is not ready on arrival; it has to become enabled before it can be requested.
  ASSERT_TRUE(robot_.StepUntil([skill] { return skill->Enabled().Value(); }, 40));

  InBattle<Presentation::InGame::Presenter::IActiveSkillPresenter>().RequestActiveSkill(hero);
  // Checked without a step: the request itself uses up the readiness and puts the hero into its
  // animation.
  EXPECT_FALSE(skill->Enabled().Value());
  EXPECT_TRUE(hero.IsInAttackAnimation());
  // The figure's animation ends the skill; a hero left in it would never strike again.
  EXPECT_TRUE(robot_.StepUntil([&hero] { return !hero.IsInAttackAnimation(); }, 5));
}

TEST_F(BattleFieldTest, AHiddenHeroComesBackAsItWas) {
  Start(1, 8);
  Place(0, 1);
  const auto view = FigureOf(Allies(), 0);
  ASSERT_TRUE(view);
  auto renderers = view->Object().GetComponentsInChildren<Engine::Renderer>();
  // One renderer is off from the start, so that bringing back the recorded states differs from
  // switching everything on. States of off, on, on must return as off, on, on.
  renderers.front()->SetEnabled(false);
  // Reads the same renderers in the same order each time, so two results can be compared element
  // by element.
  const auto enabled = [&renderers] {
    std::vector<bool> states;
    for (const auto* renderer : renderers) states.push_back(renderer->Enabled());
    return states;
  };
  const auto before = enabled();

  view->Unit().RequestInvisibleRenderer();
  EXPECT_TRUE(std::ranges::none_of(enabled(), std::identity()));
  // A second hide while a record is still held logs this error and must leave the record alone.
  // Recording again would store every renderer as off, and the hero would stay unseen after the
  // next show.
  ExpectErrorLog("レコード情報が残ってる状態で再度記録しようとしました.");
  view->Unit().RequestInvisibleRenderer();
  view->Unit().RequestVisibleRenderer();
  EXPECT_EQ(enabled(), before);
  // The show before this one used up the record, so another finds nothing to restore and logs it.
  ExpectErrorLog("リセットするレコード情報がありません.");
  view->Unit().RequestVisibleRenderer();
}

TEST_F(BattleFieldTest, AHealBloomsOnItsUnitAndGoesBackToThePool) {
  Start(1, 8);
  Place(0, 1);
  StepSeconds(1);
  const auto view = FigureOf(Allies(), 0);
  ASSERT_TRUE(view);
  auto& status = view->Unit().DamageStatus();
  // The unit heals itself through its own damage status, so no healer is needed on the field and
  // the moment of the heal is known.
  const auto heal = [&status] { status.Heal({.Target = &status, .Heal = Heal(100), .BuffDebuffType = BuffDebuffType::None}); };
  // Inactive emitters count too: one that has gone back to the pool is switched off but still
  // exists, and leaving it out would make it look destroyed.
  const auto emitters = [] { return Engine::Stage::Current().FindComponents<View::EffectEmitter>(Engine::Inactive::Include); };
  const auto earlier = emitters();
  const auto before = earlier.size();

  heal();
  Step(3);
  Shot("heal");
  const auto now = emitters();
  ASSERT_EQ(now.size(), before + 1);
  // The new emitter is the one absent from the earlier list. The size check above guarantees that
  // there is one, so the result of the search can be dereferenced.
  const auto* bloom =
      *std::ranges::find_if(now, [&earlier](const auto* emitter) { return std::ranges::count(earlier, emitter) == 0; });
  EXPECT_NEAR(bloom->Object().Position().x, view->Unit().BodyArea().Position().X(), 1e-4);

  StepSeconds(3);
  // Switched off but still readable, so it went back to the pool and was not destroyed.
  EXPECT_FALSE(bloom->Object().ActiveSelf());
  heal();
  Step();
  // The second heal must take the same emitter again: the total stays one above the start, and the
  // emitter found before is active once more.
  EXPECT_EQ(emitters().size(), before + 1);
  EXPECT_TRUE(bloom->Object().ActiveSelf());
}

/// The effects on the field that play just now.
std::vector<View::EffectEmitter*> Playing() {
  // Goes by whether the object is active, not by whether it can be seen, so effects hidden with
  // their unit are still listed. The result is a snapshot and does not follow later frames.
  auto emitters = Engine::Stage::Current().FindComponents<View::EffectEmitter>(Engine::Inactive::Include);
  std::erase_if(emitters, [](const View::EffectEmitter* emitter) { return !emitter->Object().ActiveSelf(); });
  return emitters;
}

TEST_F(BattleFieldTest, HitsOfABatchShowOneByOneOnTheirTargetAndStandStillWhileItIsHidden) {
  Start(1, 8);
  Place(0, 1);
  StepSeconds(1);
  const auto view = FigureOf(Allies(), 0);
  ASSERT_TRUE(view);
  IAllyUnit& unit = view->Unit();
  // Effects that already play, such as those of the hero itself, are taken as the base for the
  // counts below.
  const auto before = Playing().size();
  const CalculationResult hit{Domain::InGame::Model::Damage(1), false};
  // Strikes with one batch of three hits of one damage each and no attacker, so nothing but the
  // batch itself sets their timing.
  const auto strike = [&unit, &hit](DamageType type) {
    unit.DamageStatus().Damage(DamageRequests::Multi(DamageResource::CreateNoAttacker({"Attack/slash", "Se/attack_slash"}, type),
                                                     unit.DamageStatus(), {hit, hit, hit}));
  };

  // The hits come out one after another: one effect after a step, two after a further 0.12
  // seconds, three after another 0.12. All three at once would already fail the first count.
  strike(DamageType::NormalAttack);
  Step();
  EXPECT_EQ(Playing().size(), before + 1);
  StepSeconds(0.12f);
  EXPECT_EQ(Playing().size(), before + 2);
  StepSeconds(0.12f);
  const auto hits = Playing();
  ASSERT_EQ(hits.size(), before + 3);
  const Position centre = unit.BodyArea().Center();
  for (const View::EffectEmitter* emitter : hits) {
    // The list still holds the effects that played before the strike, which may lie elsewhere;
    // only the slashes are measured.
    if (emitter->Object().Name().find("slash") == std::string::npos) continue;
    // Within half a unit of the body's centre, raised by the effect's own lift.
    EXPECT_LE(std::abs(emitter->Object().Position().x - centre.X()), 0.5f + 1e-4f);
  }

  // A hidden hero's hits stand still and unseen, and come back with it.
  strike(DamageType::NormalAttack);
  Step();
  // Hidden after one step of the second batch, when a hit is out. No step follows before the
  // check, so hiding the unit has to reach its effects at once.
  unit.RequestInvisibleRenderer();
  const auto hidden = Playing();
  // An effect shows when at least one renderer beneath it is enabled, with those on inactive
  // children looked at too.
  const auto shows = [](const View::EffectEmitter* emitter) {
    const auto renderers = emitter->Object().GetComponentsInChildren<Engine::Renderer>(Engine::Inactive::Include);
    return std::ranges::any_of(renderers, &Engine::Renderer::Enabled);
  };
  EXPECT_TRUE(std::ranges::none_of(hidden, [&](const auto* emitter) {
    return emitter->Object().Name().find("slash") != std::string::npos && shows(emitter);
  }));
  unit.RequestVisibleRenderer();
  EXPECT_TRUE(std::ranges::any_of(Playing(), shows));
}

TEST_F(BattleFieldTest, TheFallenGoInAFlashThatFollowsTheirBody) {
  Start(1, 8);
  Place(0, 1);
  StepSeconds(1);
  const auto view = FigureOf(Allies(), 0);
  ASSERT_TRUE(view);
  IAllyUnit& unit = view->Unit();
  // Kept as a value before the death, because the figure it is read from goes away while the flash
  // still plays.
  const Vector3 centre = view->CenterPoint().Position();

  // A death during a pause waits for the battle to go on.
  auto& modes = InBattle<Domain::InGame::UseCase::IInGameStatusController>();
  // Paused before the fatal blow, so that the whole death falls into the pause and none of its
  // flash may appear in the three steps that follow.
  modes.ChangeMode(InGameMode::Pause);
  unit.DamageStatus().Fatal();
  unit.Despawn();
  InBattle<IAllyUnitAdditive>().RemoveAlly(unit);
  Step(3);
  const auto isDeath = [](const View::EffectEmitter* emitter) {
    return emitter->Object().GetComponent<View::DeathEffect>() != nullptr;
  };
  EXPECT_TRUE(std::ranges::none_of(Playing(), isDeath));
  modes.ChangeMode(InGameMode::Play);
  Step(2);
  // Kept in a variable because the iterator found below points into it and is used until the end
  // of the test.
  const auto playing = Playing();
  const auto death = std::ranges::find_if(playing, isDeath);
  ASSERT_NE(death, playing.end());
  EXPECT_NEAR((*death)->Object().Position().x, centre.x, 1e-3);
  // It plays out where the body was, after the figure has gone.
  StepSeconds(0.5f);
  // Looser than the check of x: the flash may drift a little in height, but must not drop away to
  // another place when the figure is gone.
  EXPECT_NEAR((*death)->Object().Position().y, centre.y, 0.3);
}

TEST_F(BattleFieldTest, AnAilmentLastsOnItsUnitUntilItGoesAndStartsOnlyOnce) {
  Start(1, 8);
  Place(0, 1);
  StepSeconds(1);
  const auto view = FigureOf(Allies(), 0);
  ASSERT_TRUE(view);
  IAllyUnit& unit = view->Unit();
  // A list and not a count, so that effects which end or begin meanwhile cannot be mistaken for
  // the ailment's.
  const auto before = Playing();
  // Playing effects that were not there before and have freeze in their name. Hits and heals
  // during the wait are left out, so the result counts the ailment alone.
  const auto fresh = [&before] {
    auto now = Playing();
    std::erase_if(now, [&before](const auto* emitter) {
      return std::ranges::count(before, emitter) != 0 || emitter->Object().Name().find("freeze") == std::string::npos;
    });
    return now;
  };

  const auto freeze = InBattle<DisorderFactory>().Create(DisorderType::Freeze);
  ASSERT_TRUE(unit.StatusCondition().Add(freeze));
  Step(2);
  Shot("ailment");
  // Its icon over the hero, with its picture, after those of the hero's own favourable effects.
  auto* icons = view->Object().GetComponentInChildren<View::UnitEffectIcons>();
  ASSERT_NE(icons, nullptr);
  // Counts the icons that stand for this very ailment: one while it lasts, none after its removal,
  // whatever other icons the hero carries.
  const auto frozen = [icons, &freeze] {
    return std::ranges::count_if(icons->Icons(), [&freeze](const auto& icon) { return icon->IsSame(*freeze); });
  };
  ASSERT_EQ(frozen(), 1);
  const auto& icon = *icons->Icons().back();
  EXPECT_TRUE(icon.IsSame(*freeze));
  EXPECT_NE(icon.Object().GetComponentInChildren<Engine::SpriteRenderer>(Engine::Inactive::Include)->GetSprite(), nullptr);
  const auto lasting = fresh();
  ASSERT_EQ(lasting.size(), 1u);
  // A handle rather than a plain pointer, as it is read again after seconds of battle and after
  // the ailment has gone.
  const Engine::Handle<View::EffectEmitter> haze = lasting.front();
  EXPECT_NEAR(haze->Object().Position().x, unit.BodyArea().Position().X(), 1e-3);
  // Still there after the hits and heals of a few seconds, and never doubled.
  StepSeconds(2);
  EXPECT_TRUE(haze->Object().ActiveSelf());
  EXPECT_EQ(fresh().size(), 1u);

  // Takes off the same ailment that was added; effect and icon both have two steps to follow.
  unit.StatusCondition().Remove(*freeze);
  Step(2);
  EXPECT_FALSE(haze->Object().ActiveSelf());
  EXPECT_EQ(frozen(), 0);
}

TEST_F(BattleFieldTest, ASpecialSkillPlaysItsCutInAndCinematicAndLandsBeforeTheBattleGoesOn) {
  Start(1, 8);
  Place(0, 1);
  const auto hero = FigureOf(Allies(), 0);
  ASSERT_TRUE(hero);
  const auto cinematics = Engine::Stage::Current().FindComponents<View::SpecialSkillAnimator>(Engine::Inactive::Include);
  // Without a cinematic on the stage the skill would still run through the same modes, as a later
  // test shows, so its presence is checked first.
  ASSERT_FALSE(cinematics.empty());
  Step(20);
  const std::vector<InGameMode> modes = FireSpecialSkill(*hero);
  const std::vector<InGameMode> expected = {InGameMode::Play, InGameMode::SpecialSkillEffectMovie, InGameMode::SpecialSkillEffect,
                                            InGameMode::Play};
  EXPECT_EQ(modes, expected);
  // The hero was hidden for the cinematic and is back.
  EXPECT_TRUE(std::ranges::any_of(hero->Object().GetComponentsInChildren<Engine::Renderer>(), &Engine::Renderer::Enabled));
}

// A skill aimed at the edge of the field: the cinematic's camera stays inside the map's background, from its first frame on,
// which would otherwise show the field from the aimed point and then jump.
TEST_F(BattleFieldTest, ACinematicShowsTheFieldFromWhereItStaysFromItsFirstFrame) {
  Start(1, 8);
  Place(0, 1);
  const auto hero = FigureOf(Allies(), 0);
  ASSERT_TRUE(hero);
  Step(20);
  // Copied as plain numbers, so it serves both as the aim and as the limit.
  const Rect background = Engine::Stage::Current().FindComponent<View::Map>()->MapBgBounds();
  // Aims at the middle of the right edge, where a camera centred on the aim must overshoot. With
  // the edge at x = 10 and a view 6 wide, it would reach 13, while the check below allows 10.01.
  InBattle<Presentation::InGame::Presenter::ISpecialSkillPresenter>().EffectStart(
      {&hero->Unit(), {background.Max().x, background.Center().y}});
  // The condition is polled while stepping, so the test stops when the camera first appears and
  // the view read next is that of its first frame.
  ASSERT_TRUE(robot_.StepUntil([] { return SpecialCamera() != nullptr; }, 10));
  const Rect first = SpecialCamera()->View();
  EXPECT_LE(first.Max().x, background.Max().x + 0.01f) << "The first frame shows the field past the background's edge.";
  Step();
  // Asked for again, since the step could have ended the close-up.
  ASSERT_TRUE(SpecialCamera());
  EXPECT_NEAR(SpecialCamera()->View().x, first.x, 0.01f) << "The camera moved after the first frame.";
}

// The close-up of the hero is made while the cut-in plays, posed as its first frame shows it, so that neither that frame nor
// those in which the hero grows to its full size wait for it.
TEST_F(BattleFieldTest, ACinematicsFirstFramesFindTheHerosCloseUpMade) {
  Start(1, 8);
  Place(0, 1);
  const auto hero = FigureOf(Allies(), 0);
  ASSERT_TRUE(hero);
  StepDrawnAndMade(20);
  const Position at = hero->Unit().BodyArea().Position();
  InBattle<Presentation::InGame::Presenter::ISpecialSkillPresenter>().EffectStart({&hero->Unit(), {at.X(), at.Y()}});
  // The cut-in's frames, in which what they begin is made, as on a wall clock.
  for (int frame = 0; frame < 300; ++frame) {
    Step();
    if (SpecialCamera()) break;
    host_.Show();
    // Finishes the pictures that this frame began, so the outcome does not depend on how fast the
    // machine draws.
    Engine::RasterJobs::WaitUntilIdle();
  }
  ASSERT_TRUE(SpecialCamera());
  // Shown without waiting for the drawing jobs: if a picture were still to be made, the host would
  // hold this frame.
  host_.Show();
  EXPECT_FALSE(host_.IsHoldingFrame()) << "The close-up's first frame waited for its pictures.";
  ExpectNoFrameHeld(20, "the close-up");
}

TEST_F(BattleFieldTest, AHeroWithoutCutInOrCinematicStillLandsItsSkillAndTheBattleGoesOn) {
  Start(1, 8);
  Place(0, 1);
  const auto hero = FigureOf(Allies(), 0);
  ASSERT_TRUE(hero);
  // Inactive ones are searched as well, because a cut-in or cinematic that is not playing may be
  // switched off and would otherwise remain.
  for (auto* cutin : Engine::Stage::Current().FindComponents<View::SpecialSkillCutinAnimator>(Engine::Inactive::Include))
    cutin->Object().Destroy();
  for (auto* cinematic : Engine::Stage::Current().FindComponents<View::SpecialSkillAnimator>(Engine::Inactive::Include))
    cinematic->Object().Destroy();
  Step();
  ExpectErrorLog("No special-skill cut-in");
  ExpectErrorLog("No special-skill cinematic");
  const std::vector<InGameMode> modes = FireSpecialSkill(*hero);
  // The same list as with cut-in and cinematic: the battle passes through both modes even when
  // there is nothing to play in them.
  const std::vector<InGameMode> expected = {InGameMode::Play, InGameMode::SpecialSkillEffectMovie, InGameMode::SpecialSkillEffect,
                                            InGameMode::Play};
  EXPECT_EQ(modes, expected);
}

TEST_F(BattleFieldTest, AStackOfOneEffectShowsOnceAndGoesWithItsLastCopy) {
  Start(1, 8);
  Place(0, 1);
  StepSeconds(1);
  const auto view = FigureOf(Allies(), 0);
  ASSERT_TRUE(view);
  auto& buffs = view->Unit().BuffDebuffStatus();
  const auto regenerating = [] {
    auto now = Playing();
    std::erase_if(now, [](const auto* emitter) { return emitter->Object().Name().find("heal_periodic") == std::string::npos; });
    return now;
  };
  // One effect with one identity, added twice below. Both copies are accepted by the status, yet
  // only a single visual may play for them.
  const BuffDebuffBase regeneration(BuffDebuffType::HealPeriodic, Guid::New(), PartRate::CreateHundred(5), true);
  ASSERT_TRUE(buffs.Add(regeneration));
  ASSERT_TRUE(buffs.Add(regeneration));
  Step(2);
  const auto lasting = regenerating();
  ASSERT_EQ(lasting.size(), 1u);

  // Removes both copies in one call. The emitter found before is then still there to be read, but
  // switched off.
  buffs.RemoveSelectAll(regeneration);
  Step(2);
  EXPECT_FALSE(lasting.front()->Object().ActiveSelf());
}

TEST_F(BattleFieldTest, TheBasesGreetTheBattleWhenItsOpeningEnds) {
  // Uses Play instead of Start, which sets the mode by hand and so passes over the opening that
  // this test is about.
  ASSERT_TRUE(Play(MainQuest(1, 8)));
  const auto bases = InBattle<View::Map>().GetAllyBases();
  ASSERT_FALSE(bases.empty());
  for (const View::AllyBase* base : bases) {
    const auto* timeline = base->Object().GetComponentInChildren<Engine::SequencePlayer>();
    ASSERT_NE(timeline, nullptr);
    // Active in the hierarchy, so the parents of the timeline have to be active as well as its own
    // object.
    EXPECT_TRUE(timeline->Object().ActiveInHierarchy());
  }
}

/// Every object of every scene.
std::size_t ObjectCount() {
  // Counts inactive objects too, so pooled or hidden leftovers show up and not only what is
  // visible.
  std::size_t count = 0;
  for (const auto& scene : Engine::Stage::Current().Scenes()) {
    for (Engine::SceneObject* root : scene->Roots()) {
      root->ForEach([&count](Engine::SceneObject&) { ++count; }, Engine::Inactive::Include);
    }
  }
  return count;
}

TEST_F(BattleFieldTest, TheFirstEnemyOfEachSpawnOrderSendsATrailAlongItsRouteFromThePool) {
  Start(1, 8);
  const auto trails = [] {
    return Engine::Stage::Current().FindComponents<View::EnemyMoveRouteTrail>(Engine::Inactive::Include);
  };
  // Idle trails remain in the pool as inactive objects, so the active ones are those on their way.
  const auto running = [&trails] {
    return std::ranges::count_if(trails(), [](const auto* trail) { return trail->Object().ActiveSelf(); });
  };
  ASSERT_TRUE(robot_.StepUntil([&running] { return running() > 0; }, 600));
  EXPECT_GE(trails().size(), std::size_t{View::EnemyMoveRouteTrailPool::InitialPoolSize});
  // Each goes back when it has run its way, and the pool keeps it.
  const auto made = trails().size();
  ASSERT_TRUE(robot_.StepUntil([&running] { return running() == 0; }, 1200));
  // The same number once all have come to rest: no trail was destroyed on its return and none was
  // added after the count was taken.
  EXPECT_EQ(trails().size(), made);
}

TEST_F(BattleFieldTest, BattlesInARowLeaveNothingBehind) {
  // The first count is taken after one battle, so whatever is made only once is in both counts. A
  // single object left behind by each battle would make the last count 19 higher than the first.
  constexpr int Battles = 20;
  std::vector<std::size_t> atHome;
  for (int battle = 0; battle < Battles; ++battle) {
    Start(1, 8);
    Place(0, 1);
    StepSeconds(2);
    // Leaves in the middle of the battle, with a hero and running effects still on the field.
    Get<App::SceneManager::HandOver>().LoadScene(App::Scene::Home, Domain::SceneDTO::ToHomeDTO());
    // Waits for the end of loading too, as a count during the change of scenes would mix objects
    // of both.
    ASSERT_TRUE(robot_.StepUntil([this] { return IsIn("Home") && !Get<App::SceneManager::ISceneSystem>().IsLoading(); }, 60));
    atHome.push_back(ObjectCount());
  }
  EXPECT_EQ(atHome.back(), atHome.front());
}

TEST_F(BattleFieldTest, MarksAroundAnEnemyShiftAListOfTheFileAnewEachTimeAndATreesOwnListInPlace) {
  Start(1, 1);
  const auto& enemies = InBattle<View::IEnemySpawnedUnitViewList>().GetEnemyList();
  ASSERT_TRUE(robot_.StepUntil([&enemies] { return enemies.Count() > 0; }, 30));
  // The enemy stands still while the battle is paused; trees still run.
  InBattle<Domain::InGame::UseCase::IInGameStatusController>().ChangeMode(InGameMode::Pause);
  IEnemyUnit& enemy = enemies[0]->Unit();
  const Vector2 at = enemy.Placement().Position().Value().ToVector2();
  ASSERT_NE(at, Vector2{}) << "a shift by the origin would show nothing";

  // The blackboard is filled before the graph is set, so the enemy and the list named by the tree
  // are there when it starts.
  auto& owner = NewRoot("Marker").AddComponent<Engine::BehaviourTreeOwner>();
  owner.GetBlackboard().Add<IEnemyUnit*>("EnemyModel", &enemy);
  owner.GetBlackboard().Add<std::vector<Vector2>>("Spots", {{0, 1}});
  // The literal list is shown twice through the Repeat and the blackboard's list once, which makes
  // three markers. Their duration of 30 outlasts the wait of 10, so all three stand at the same
  // time.
  owner.SetGraph(Engine::TreeAsset::Parse(R"(<tree repeat="false"><Sequence>
      <WaitResolve/>
      <Repeat mode="Times" times="2">
        <ShowAOEs aoeResource="Prefabs/InGame/AreaOfEffect" multiple="true" positions="1 0" relative="true" duration="30"/>
      </Repeat>
      <ShowAOEs aoeResource="Prefabs/InGame/AreaOfEffect" multiple="true" positions="$Spots" relative="true" duration="30"/>
    </Sequence></tree>)",
                                          "Marks.xml"));
  const auto markers = [] { return Engine::Stage::Current().FindComponents<View::AreaOfEffect>(); };
  ASSERT_TRUE(robot_.StepUntil([&] { return markers().size() == 3; }, 10));
  std::vector<Vector2> shown;
  for (const View::AreaOfEffect* marker : markers()) shown.push_back(marker->Object().Position().XY());
  // With the enemy at (3, 2), the list 1 0 gives (4, 2) both times. Had the first pass changed the
  // list itself, the second would give (7, 4).
  EXPECT_THAT(shown, ::testing::UnorderedElementsAre(at + Vector2{1, 0}, at + Vector2{1, 0}, at + Vector2{0, 1}));
  // The blackboard's own list is changed by the action: with the enemy at (3, 2), its spot (0, 1)
  // reads (3, 3) afterwards.
  EXPECT_EQ(std::any_cast<std::vector<Vector2>>(owner.GetBlackboard().Find("Spots")->Value()),
            (std::vector<Vector2>{at + Vector2{0, 1}}));
}

TEST_F(BattleFieldTest, ABossThatItsTreeRemovesAtOnceIsNoLongerFoundAndTheBattleGoesOn) {
  Start(1, 10);
  Place(0, 2);
  Place(5, 0);
  const auto& enemies = InBattle<View::IEnemySpawnedUnitViewList>().GetEnemyList();
  // Searches the list anew on every call, so it gives null both before the boss arrives and after
  // it is gone, and no stale pointer is kept.
  const auto boss = [&enemies]() -> View::EnemyUnitBase* {
    const auto found = std::ranges::find_if(enemies, [](const View::EnemyUnitBase* view) { return view->Unit().IsBoss(); });
    return found == enemies.end() ? nullptr : *found;
  };
  const auto owner = [&boss] { return boss() ? boss()->Object().GetComponent<Engine::BehaviourTreeOwner>() : nullptr; };
  // Waits until the boss's own tree runs, so that the replacement takes over from a running tree
  // and not from one still being set up.
  ASSERT_TRUE(robot_.StepUntil([&owner] { return owner() && owner()->IsRunning(); }, 120));
  // Taken while the boss still exists, as the lookup below needs the index of a unit that is no
  // longer there.
  const auto index = boss()->Unit().UnitIndex();
  owner()->SetGraph(Engine::TreeAsset::Parse(R"(<tree repeat="false"><DestroyObject/></tree>)", "Gone.xml"));
  StepSeconds(1);

  EXPECT_EQ(boss(), nullptr);
  EXPECT_EQ(View::FindView(InBattle<View::IAllySpawnedUnitViewList>(), InBattle<View::IEnemySpawnedUnitViewList>(), index).root,
            nullptr);
  // Further seconds with the boss gone: whatever still refers to it has time to run, and the
  // battle must neither end nor leave its scene.
  StepSeconds(5);
  EXPECT_TRUE(IsIn("InGame"));
}

TEST_F(BattleFieldTest, ABossWhoseTreeNeverLoadsStandsWithoutBehaviourAndStartsNoAttack) {
  auto handOver = MainQuest(1, 10);
  // The rows are edited before loading, which is why this test loads and starts the battle itself
  // instead of calling Start.
  for (auto& wave : handOver.QuestStageGroups) {
    if (wave->IsBossProperty()) EditStageRow(wave).BehaviorId = 9;
  }
  AllowErrorLog("EnemyBT_9");
  Load(handOver);
  ASSERT_TRUE(robot_.StepUntil([] { return IsIn("InGame"); }, 60));
  InBattle<Domain::InGame::UseCase::IInGameStatusController>().ChangeMode(InGameMode::Play);
  Place(0, 2);
  Place(5, 0);
  const auto& enemies = InBattle<View::IEnemySpawnedUnitViewList>().GetEnemyList();
  const auto boss = [&enemies]() -> IEnemyUnit* {
    const auto found = std::ranges::find_if(enemies, [](const View::EnemyUnitBase* view) { return view->Unit().IsBoss(); });
    return found == enemies.end() ? nullptr : &(*found)->Unit();
  };
  ASSERT_TRUE(robot_.StepUntil([&boss] { return boss() != nullptr; }, 120));
  IEnemyUnit& enemy = *boss();
  // The model still carries its behaviour id although no tree came of it, so this is not a boss
  // that was meant to have none.
  ASSERT_TRUE(enemy.BehaviorId().Exists());
  int attacks = 0;
  Lifetime watching;
  enemy.AttackStatus().OnAttackStart().Subscribe(watching, [&attacks] { ++attacks; });
  const Vector2 at = enemy.Placement().Position().Value().ToVector2();

  // Long enough for several of its blows, had anything struck them.
  StepSeconds(20);
  EXPECT_EQ(attacks, 0);
  // Exact equality is meant: without a tree the boss must not move at all in the twenty seconds.
  EXPECT_EQ(enemy.Placement().Position().Value().ToVector2(), at);
  EXPECT_EQ(enemy.UnitRoutineType().Value(), RoutineType::Movement);
  EXPECT_TRUE(IsIn("InGame"));
}

TEST_F(BattleFieldTest, TheQueenShootsFromTheHandThatFacesTheHeroHerAttackStartsOn) {
  Start(2, 3);
  Place(2, 0);
  const auto& enemies = InBattle<View::IEnemySpawnedUnitViewList>().GetEnemyList();
  // Takes the boss view that also carries a behaviour tree and gives null until it has arrived, so
  // the wait below can poll it.
  const auto queen = [&enemies]() -> View::EnemyBoss* {
    for (View::EnemyUnitBase* view : enemies) {
      if (auto* boss = dynamic_cast<View::EnemyBoss*>(view); boss && boss->Object().GetComponent<Engine::BehaviourTreeOwner>())
        return boss;
    }
    return nullptr;
  };
  ASSERT_TRUE(robot_.StepUntil([&queen] { return queen() != nullptr; }, 120));
  // Held, so that only the attacks below start.
  InBattle<Domain::InGame::UseCase::IInGameStatusController>().ChangeMode(InGameMode::Pause);
  View::EnemyBoss& view = *queen();
  IEnemyUnit& model = view.Unit();
  IDamageable* const hero = &Allies()[0]->Unit();
  const Position heroAt = Allies()[0]->Unit().BodyArea().Position();
  // Returns to the first side at the end, so that the hand has to change back as well and not just
  // once.
  for (const float side : {-2.0f, 2.0f, -2.0f}) {
    SCOPED_TRACE(side < 0 ? "the hero on her right" : "the hero on her left");
    // Ends the attack before this one and runs its cool time down, so that the next start is not
    // refused; in the pause the battle does not do this by itself.
    model.AttackComplete();
    model.AttackStatus().UpdateCoolTime(60);
    // The queen is moved and the hero stays. With the hero at x = 5, a side of -2 puts her at 3
    // with the hero at greater x, so her shoot point must lie at greater x than she does; a side
    // of 2 turns this round.
    model.Placement().Move(Position(heroAt.X() + side, heroAt.Y()));
    model.AttackStatus().AttackStart(DamageTargets(&hero, 1));
    EXPECT_EQ(view.ShootPoint().Position().x > view.Object().Position().x, side < 0);
  }
}

/// A quest that cannot be played: the set-up logs why and leads the player home, without the battle scene.
struct Unplayable {
  // Becomes the end of the test's name, so it must be unique among the cases and hold only
  // letters, digits and underscores.
  const char* name;
  // A plain function pointer, so the lambdas given for it cannot capture; they change the
  // hand-over in place before it is loaded.
  void (*spoil)(Domain::SceneDTO::ToInGameDTO&);
  const char* logged;
};

class UnplayableQuestTest : public BattleFieldTest, public ::testing::WithParamInterface<Unplayable> {};

TEST_P(UnplayableQuestTest, LeadsHomeWithALoggedError) {
  auto handOver = MainQuest(1, 8);
  // The quest is spoiled and the expected error announced before loading, since the set-up that
  // logs it runs during the load.
  GetParam().spoil(handOver);
  ExpectErrorLog(GetParam().logged);
  AllowErrorLog("Prefabs/Map/");
  Load(handOver);
  ASSERT_TRUE(robot_.StepUntil([] { return IsIn("Home"); }, 60));
  // Being at home is not enough: the battle scene must not linger beside it.
  for (const auto& scene : Engine::Stage::Current().Scenes()) EXPECT_NE(scene->Name(), "InGame");
}

INSTANTIATE_TEST_SUITE_P(
    Quests, UnplayableQuestTest,
    ::testing::Values(Unplayable{"MissingMap",
                                 [](Domain::SceneDTO::ToInGameDTO& handOver) {
                                   // The fixture makes EditQuest and EditStageRow public with its
                                   // using lines, because these lambdas stand outside the class.
                                   BattleFieldTest::EditQuest(handOver).MapResource = "Map_nowhere";
                                 },
                                 "no map"},
                      Unplayable{
                          "UnknownClearType",
                          [](Domain::SceneDTO::ToInGameDTO& handOver) { BattleFieldTest::EditQuest(handOver).ClearType = 7; },
                          "存在しないクリアタイプです"},
                      Unplayable{"RouteTheMapLacks",
                                 [](Domain::SceneDTO::ToInGameDTO& handOver) {
                                   // Spoils the last wave, so the fault has to be found during the
                                   // set-up and not when that wave would come on.
                                   BattleFieldTest::EditStageRow(handOver.QuestStageGroups.back()).DirectionId = 99;
                                 },
                                 "which the map lacks"},
                      Unplayable{"UnknownEnemy",
                                 [](Domain::SceneDTO::ToInGameDTO& handOver) {
                                   BattleFieldTest::EditStageRow(handOver.QuestStageGroups.front()).UnitEnemyId = 42;
                                 },
                                 "The battle cannot be set up"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Vorlan::Testing
