/*
 * Drives the models behind the battle's overlays and reads the result in the scene: hit point and
 * special point gauges, side covers, toasts, damage numbers and effect icons. Views come from
 * inline templates; a model that a view takes from the container is bound before the view is
 * built, while others are handed over by calls such as SetHp, SetUnit or FollowUnit. Many checks
 * follow a model change with no frame between, so they also require the view to react at once.
 * Fades, moves and paging are stepped through the loop instead, and there the number of frames or
 * seconds matters.
 */
#include <gmock/gmock.h>

#include <limits>

#include "Domain/InGame/Model/Ailment/Disorder.h"
#include "Domain/InGame/Model/Combat/UnitDamageStatus.h"
#include "Domain/InGame/Model/Deck/PlayerCost.h"
#include "Domain/InGame/Model/Effect/EffectVfxNames.h"
#include "Domain/InGame/Model/Placement/AllyRelocator.h"
#include "Domain/InGame/Model/Skill/SpecialPoint.h"
#include "Presentation/InGame/FieldFixture.h"
#include "Presentation/InGame/View/HpGauge.h"
#include "Presentation/InGame/View/Hud/BattleHud.h"
#include "Presentation/InGame/View/Hud/UnitEffectIcons.h"
#include "Presentation/InGame/View/Text/ReceivedDamageText.h"
#include "Presentation/InGame/View/Text/ReceivedDamageTextSpawner.h"
#include "Presentation/InGame/View/UnitGauges.h"
#include "Support/Fakes/EmptyContent.h"
#include "Support/Logs/Logs.h"
#include "Support/Screen/Roots.h"

namespace Vorlan::Testing {
namespace {

using namespace Presentation::InGame::View;
using testing::ElementsAre;
using testing::IsEmpty;

using Gauge = FieldFixture;

TEST_F(Gauge, ShrinksToTheLeftWarnsOfAPinchAndShowsWhatExceedsTheMaximum) {
  GameHp hp(HP(100));
  auto& gauge = Build<HpGauge>(R"(<HpGauge length="0.66"/>)");
  const auto& bar = gauge.Object().Find("Gauge")->Require<Engine::SpriteRenderer>();
  const auto& over = gauge.Object().Find("OverGauge")->Require<Engine::SpriteRenderer>();
  gauge.SetHp(hp, true);
  EXPECT_EQ(std::pair(bar.Size().x, over.Size().x), std::pair(0.66f, 0.0f));

  // Lowering the maximum leaves the 100 points as they are, so 20 of 80 are in excess: a quarter
  // of the length, 0.66 / 4 = 0.165.
  hp.SetMaxHP(HP(80));
  EXPECT_FLOAT_EQ(over.Size().x, 0.165f);
  hp.Damage(Damage(60));
  EXPECT_FLOAT_EQ(bar.Size().x, 0.33f);
  // A centred sprite would shrink from both ends. Moving it left by half the lost width, (0.66 -
  // 0.33) / 2, keeps its left edge at -0.33.
  EXPECT_FLOAT_EQ(bar.Object().LocalPosition().x, -0.165f);
  EXPECT_EQ(bar.GetColor(), HpGauge::AllyColor);
  // 10 of 80 is an eighth and counts as a pinch, while the half checked above did not; the limit
  // lies somewhere between.
  hp.Damage(Damage(30));
  EXPECT_EQ(bar.GetColor(), HpGauge::AllyPinchColor);
}

TEST_F(Gauge, OnAPanelFollowsOnlyTheLastUnitBoundAndAFullBarFollowsNone) {
  auto& bar = *Engine::Template::Parse(R"(
    <Canvas><Object component="HpGaugeUI"><Image id="gauge" fillMethod="Left"/><Object id="overGauge"/>
      <Label id="currentHp"/><Label id="maxHp"/></Object></Canvas>)",
                                       "Test")
                   ->Instantiate(Testing::AtRoot())
                   .GetComponentInChildren<HpGaugeUI>();
  const auto& gauge = *bar.Object().GetComponentInChildren<Engine::Image>();
  // Found by its place in the template: the second child, right after the image.
  const Engine::SceneObject& over = bar.Object().Child(1);
  // In template order, so 0 is the current value and 1 the maximum.
  const auto labels = bar.Object().GetComponentsInChildren<Engine::Label>();
  GameHp first(HP(100));
  GameHp second(HP(200));
  bar.SetHp(first, true);
  first.Damage(Damage(85));
  EXPECT_FLOAT_EQ(gauge.FillAmount(), 0.15f);
  EXPECT_EQ(gauge.GetColor(), HpGaugeUI::AllyPinchColor);
  EXPECT_EQ(std::pair(labels[0]->Text(), labels[1]->Text()), std::pair(std::string("15"), std::string("100")));

  // Binding the second unit has to drop the first. Otherwise the hit on the first below, which
  // leaves it 5 of 100, would pull the bar down to 0.05.
  bar.SetHp(second, false);
  second.SetMaxHP(HP(160));  // 200 of 160: full, and a quarter over.
  first.Damage(Damage(10));
  EXPECT_EQ(gauge.FillAmount(), 1);
  EXPECT_FLOAT_EQ(over.LocalScale().x, 0.25f);
  EXPECT_EQ(gauge.GetColor(), HpGaugeUI::EnemyColor);
  EXPECT_EQ(labels[1]->Text(), "160");

  // A full bar has a text but no model behind it. Were the second unit still bound, its hit would
  // leave 100 of 160 and show a fill of 0.625. The excess of the former unit must be cleared as
  // well.
  bar.SetFull("300", true);
  second.Damage(Damage(100));
  EXPECT_EQ(std::tuple(gauge.FillAmount(), over.LocalScale().x, labels[0]->Text()), std::tuple(1.0f, 0.0f, std::string("300")));
  EXPECT_EQ(gauge.GetColor(), HpGaugeUI::AllyColor);
}

TEST_F(Gauge, TheSideCoversGrowWithTheScreenButNeverBelowTheirPicture) {
  auto& covers = *Engine::Template::Parse(R"(
    <Canvas id="screen"><Object component="OutOfSafeAreaAdjuster" canvasRectTransform="@screen">
      <Image id="sideLeft"/><Image id="sideRight"/></Object></Canvas>)",
                                          "Test")
                      ->Instantiate(Testing::AtRoot())
                      .GetComponentInChildren<OutOfSafeAreaAdjuster>();
  EXPECT_EQ(covers.SideWidth(1334, 2), 3);
  // The second argument is a lower limit: 8 wins over the 3 that this screen width would give.
  EXPECT_EQ(covers.SideWidth(1334, 8), 8);
  // The screen is 416 wider than 1334 and each side takes half of that: 3 + 208 = 211.
  EXPECT_EQ(covers.SideWidth(1750, 2), 211);

  // Their edges along the field show only where they are more than slivers at the screen's sides.
  for (const auto& [screenWidth, wide] : {std::pair(1334, false), std::pair(1750, true)}) {
    SCOPED_TRACE(screenWidth);
    Engine::SceneObject& screen = Engine::Template::Parse(fmt::format(R"(
      <Object size="{} 750" id="screen"><Object component="OutOfSafeAreaAdjuster" canvasRectTransform="@screen" edges="@left @right">
        <Image id="sideLeft" name="SideLeft"><Object id="left" name="LeftEdge" active="false"/></Image>
        <Image id="sideRight" name="SideRight"><Object id="right" name="RightEdge" active="false"/></Image></Object></Object>)",
                                                                      screenWidth),
                                                          "Test")
                                      ->Instantiate(Testing::AtRoot());
    loop.Step();
    for (const char* edge : {"LeftEdge", "RightEdge"}) {
      // The edges start inactive and stay so on the narrow screen, so the search must include
      // inactive objects or it would return null there.
      EXPECT_EQ(
          screen.FindIf([edge](Engine::SceneObject& o) { return o.Name() == edge; }, Engine::Inactive::Include)->ActiveSelf(),
          wide)
          << edge;
    }
    EXPECT_EQ(screen.FindIf([](Engine::SceneObject& o) { return o.Name() == "SideRight"; })->Size().x, wide ? 211 : 3);
    screen.DestroyNow();
  }
}

TEST_F(Gauge, TheSpecialPointsSoundOnlyForARiseAndShowTheForecastAndTheFullGauge) {
  SpecialPoint points(time);
  // Build is given no points, so the gauge has to find them in the container, which must hold them
  // by then.
  container.BindInstance<ISpecialPoint>(points);
  Build<SpecialPointGauge>(R"(
    <Object component="SpecialPointGauge"><Label id="costText"/>
      <Repeat count="11"><Object id="costParticles" active="false"/></Repeat>
      <Repeat count="10"><Object id="cells" component="SpecialPointGaugeCell" maxPos="30"><Object id="fullObj"/>
        <Object id="gaugeObj"/></Object></Repeat>
      <Repeat count="10"><Object id="particleCells" component="SpecialPointGaugeParticleCell"><Object id="fullObj"/>
        <Object id="consumeForecastObj"/></Object></Repeat>
      <Object id="costMaxParticle" active="false"/></Object>)");
  const auto& root = *stage.FindComponent<SpecialPointGauge>();
  const auto& label = root.Object().Child(0).Require<Engine::Label>();
  // Children are addressed by template order: 0 is the label, 1 to 11 the particles for 0 to 10
  // points, 12 to 21 the cells, 22 to 31 the particle cells and 32 the particle of the full gauge.
  // Adding an object to the template shifts these numbers.
  const auto child = [&root](int index) -> Engine::SceneObject& { return root.Object().Child(index); };
  const auto cell = [&](int index) -> Engine::SceneObject& { return child(12 + index); };
  const auto particleCell = [&](int index) -> Engine::SceneObject& { return child(22 + index); };
  EXPECT_EQ(label.Text(), "0");
  EXPECT_TRUE(child(1).ActiveSelf());  // The particle of 0 points.
  // Showing the starting value is not a rise and makes no sound.
  EXPECT_TRUE(sounds.effects.empty());

  // A negative payment adds points, here from 0 to 2.9. Two cells are full and the third is nine
  // tenths full, so its gauge stands at 0.9 * 30 = 27.
  points.DecreasePoint(ISpecialSkillPointPaid(-2.9F));
  EXPECT_EQ(sounds.effects.size(), 1U);
  EXPECT_FLOAT_EQ(cell(2).Child(1).LocalPosition().x, 27);
  EXPECT_EQ(std::pair(cell(1).Child(0).ActiveSelf(), cell(2).Child(0).ActiveSelf()), std::pair(true, false));
  // The missing tenth completes the third point: the third particle cell fills, and the particle
  // for 3 points (child 4) replaces the one for 2 (child 3).
  points.DecreasePoint(ISpecialSkillPointPaid(-0.1F));
  EXPECT_EQ(std::pair(label.Text(), sounds.effects.size()), std::pair(std::string("3"), 2UL));
  EXPECT_TRUE(particleCell(2).Child(0).ActiveSelf());
  EXPECT_TRUE(child(4).ActiveSelf());
  EXPECT_FALSE(child(3).ActiveSelf());
  // A payment lowers the points, so the label changes while the count of sounds stays at 2.
  points.DecreasePoint(ISpecialSkillPointPaid(1));
  EXPECT_EQ(std::pair(label.Text(), sounds.effects.size()), std::pair(std::string("2"), 2UL));

  // The forecast marks as many cells as the cost asks for, even though just 2 points are held at
  // this moment.
  points.SetConsumeCostForecast(3);
  for (int index = 0; index < 10; ++index) EXPECT_EQ(particleCell(index).Child(1).ActiveSelf(), index < 3) << index;
  points.ResetConsumeCostForecast();
  EXPECT_FALSE(particleCell(0).Child(1).ActiveSelf());

  // 2 + 8 reaches the full 10 points, and paying 4 afterwards must switch the particle of the full
  // gauge off again.
  points.DecreasePoint(ISpecialSkillPointPaid(-8));
  EXPECT_TRUE(child(32).ActiveSelf());
  points.DecreasePoint(ISpecialSkillPointPaid(4));
  EXPECT_FALSE(child(32).ActiveSelf());
}

TEST_F(Gauge, AHerosStackShowsTheMoveBarsOnlyWhileItMovesAndFitsItsFrameToTheBarsShown) {
  IAllyUnit& ally = AddAlly();  // Without an active skill, so without its bar.
  auto& gauges = Build<UnitGauges>("<UnitGauges/>");
  const auto& frame = gauges.Object().Find("Frame")->Require<Engine::SpriteRenderer>();
  const Engine::SceneObject& moveBars = *gauges.Object().Find("RelocateGauges");
  const auto& preparing = gauges.Object().Find("RelocateGauges/RelocatePreparingGauge/Bar")->Require<Engine::SpriteRenderer>();
  gauges.SetUnit(ally);
  constexpr float Full = 0.168f;
  // The height that the frame loses for each row left out: 0.168 with both rows, 0.116 with one
  // and 0.064 with neither.
  constexpr float Row = 0.04f + 0.012f;
  // The frame is centred on its position, so its top edge is at y + height / 2. With a height of
  // 0.064, y is 0.052 and the top is at 0.084, the same as for the full frame.
  const auto frameIs = [&frame](float height) {
    // Its top edge stays where it was.
    return std::pair(frame.Size().y, frame.Object().LocalPosition().y) == std::pair(height, (Full - height) / 2);
  };
  EXPECT_FALSE(moveBars.ActiveSelf());
  // Two rows are missing: the skill's bar, which this hero never has, and the move bars, which
  // come and go below.
  EXPECT_TRUE(frameIs(Full - 2 * Row));

  PlayerCost cost{time};
  ally.Placement().Relocator().StartPrepare(std::make_shared<RelocationPlace>(ally, AddPlace({0, 1}), cost), nullptr);
  EXPECT_TRUE(moveBars.ActiveSelf());
  EXPECT_TRUE(frameIs(Full - Row));
  Tick(0.25f, 2);
  EXPECT_FLOAT_EQ(preparing.Size().x, 0.19f);
  Tick(0.25f, 2);
  notifiers.at(&ally)->Notice();  // Moved: the cool time of moving runs.
  Tick(0.25f);
  // The bars outlast the move itself and stay through its cool time, which the eight further ticks
  // bring to an end.
  EXPECT_TRUE(moveBars.ActiveSelf());
  Tick(0.25f, 8);
  EXPECT_FALSE(moveBars.ActiveSelf());
  EXPECT_TRUE(frameIs(Full - 2 * Row));
}

TEST(BastionCounter, CountsWholeHitPointsAndShowsALifeWithoutLimitAsInfinity) {
  GameHp hp(HP(20));
  // 16.5 points are left and the fraction is cut off, not rounded up.
  hp.Damage(Damage(3.5f));
  EXPECT_EQ(Presentation::InGame::View::Bastion::HpText(hp), "16");
  // The introductory battle's life: the largest 32-bit count, which as a float reads 2147483648.
  GameHp endless(HP(static_cast<float>(std::numeric_limits<int>::max())));
  // Just below 2147483648 neighbouring floats are 128 apart, so taking 1 away in float arithmetic
  // rounds back to the same number and the life still counts as without limit.
  endless.Damage(Damage(1));
  EXPECT_EQ(Presentation::InGame::View::Bastion::HpText(endless), "\u221e");
}

using Toast = FieldFixture;

TEST_F(Toast, FadesInAndStraightOutAndANewTextStartsAfresh) {
  Domain::InGame::Model::InGameToast toasts;
  container.BindInstance<IInGameToast>(toasts);
  auto& toast = Build<Presentation::InGame::View::InGameToast>(R"(
    <Canvas component="InGameToast" canvasGroup="@group" fadeDuration="1">
      <Object id="group" name="Group" component="CanvasGroup"><Label id="text" name="Text"/></Object>
    </Canvas>)");
  const auto& group = toast.Object().Find("Group")->Require<Engine::CanvasGroup>();
  const auto& text = toast.Object().Find("Group/Text")->Require<Engine::Label>();
  loop.Step();
  EXPECT_EQ(group.Alpha(), 0);

  toasts.ShowToast("出撃数が最大です");
  EXPECT_EQ(text.Text(), "出撃数が最大です");
  // Near the end of the fade-in, which takes 1 second.
  loop.StepSeconds(0.9f);
  EXPECT_GT(group.Alpha(), 0.9f);
  // The first text is still showing, so the new one must drop the alpha to 0 at once, before any
  // frame runs.
  toasts.ShowToast("この機能はメインクエスト1-4以降で解放されます");
  EXPECT_EQ(group.Alpha(), 0);
  // One second up and one second down, plus a small margin. A pause at full strength, or a fade
  // continued from the first text, would miss this value.
  loop.StepSeconds(2.1f);
  EXPECT_LT(group.Alpha(), 0.05f);
}

// An enemy with a spawner of damage texts following it. Tests act on the enemy's damage status and
// read back which texts can be seen.
class DamageTexts : public FieldFixture {
 protected:
  DamageTexts() { Build<ReceivedDamageTextSpawner>("<DamageTexts/>").FollowUnit(enemy); }

  // Sends one attack with a hit for each amount, so {10, 20, 30} is a single request of three
  // hits, not three attacks.
  void Hit(DamageResource resource, std::vector<float> amounts) {
    std::vector<DamageRequest> hits;
    for (const float amount : amounts) hits.push_back({Damage(amount)});
    enemy.DamageStatus().Damage(DamageRequests::Multi(std::move(resource), enemy.DamageStatus(), hits));
  }

  std::vector<std::string> Shown() const {
    std::vector<std::string> texts;
    for (const auto* text : stage.FindComponents<Engine::TextRenderer>()) {
      // A disabled renderer or an empty text does not count as shown, which is how texts that are
      // waiting or have run out drop from the list.
      if (text->Enabled() && !text->Text().empty()) texts.push_back(text->Text());
    }
    return texts;
  }

  // Member initialisers run before the constructor's body, so the enemy exists by the time
  // FollowUnit receives it.
  IEnemyUnit& enemy = AddEnemy();
};

TEST_F(DamageTexts, HitsFollowOneAnotherAndStackThenFreezeInAPauseAndGo) {
  Hit({}, {10, 20, 30});
  // The first hit shows at once, without a frame; the others join it within the next 0.3 seconds.
  EXPECT_THAT(Shown(), ElementsAre("10"));
  loop.StepSeconds(0.3f);
  ASSERT_THAT(Shown(), ElementsAre("10", "20", "30"));
  const auto roots = stage.ActiveScene().Roots();
  EXPECT_LT(roots[1]->Position().y, roots[2]->Position().y);

  status.ChangeMode(InGameMode::Pause);
  // Two seconds of pause take no text away, although the single second after the pause is enough
  // to end them all.
  loop.StepSeconds(2);
  EXPECT_EQ(Shown().size(), 3U);
  status.ChangeMode(InGameMode::End);
  // Once the battle has ended, the texts must run out even though battle time stands still.
  time.ChangeScale(0);
  loop.StepSeconds(1);
  EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(DamageTexts, ANumberOfItsOwnRisesTwiceInWholeMovesHoldsAndFades) {
  const auto frames = [this](int count) {
    for (int frame = 0; frame < count; ++frame) loop.Step();
  };
  frames(1);  // Made in a frame of the battle, as a hit is.
  auto& text = Build<ReceivedDamageText>(R"(
    <ReceivedDamageText><Object id="mover" name="Mover"><TextRenderer id="valueText"/></Object></ReceivedDamageText>)");
  const Engine::SceneObject& mover = *text.Object().Find("Mover");
  const auto& value = *text.Object().GetComponentInChildren<Engine::TextRenderer>();
  // No spawner made this text, so the test passes in what it runs on before the first Show.
  text.Initialize(status, time, loop);
  text.Show("", "7");  // Its first frame.
  // Counting Show as the first frame, this reaches the fifth: the first move is still below its
  // top of 0.5 and the number is still fading in.
  frames(4);
  EXPECT_LT(mover.LocalPosition().y, 0.5f);
  EXPECT_LT(value.GetColor().a, 1);
  // Its sixth frame lands the first move on its top; the seventh begins the second, which rises as far again.
  frames(2);
  EXPECT_GT(mover.LocalPosition().y, 0.5f);
  // Frame 16: both moves are complete, 0.5 + 0.5 = 1, and the number holds there at full strength.
  frames(9);
  EXPECT_EQ(mover.LocalPosition().y, 1.0f);
  EXPECT_EQ(value.GetColor().a, 1);
  // Frame 46: the number is fading out and more than half gone, but still counts as shown.
  frames(30);
  ASSERT_THAT(Shown(), ElementsAre("7"));
  EXPECT_GT(value.GetColor().a, 0);
  EXPECT_LT(value.GetColor().a, 0.5f);
  // Frame 55: the fade is over and the text must no longer be listed.
  frames(9);
  EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(DamageTexts, AilmentsHealsAndBuffsHaveTheirWords) {
  // Stun has no word of its own here: it logs this error and shows neither a word nor its 60,
  // while Burn shows both.
  ExpectErrorLog("想定していないDisorderType");
  Hit(DamageResource::CreateNoAttacker({}, DisorderType::Burn), {50});
  Hit(DamageResource::CreateNoAttacker({}, DisorderType::Stun), {60});
  // Two heals are given but a single word and number appear, so one of these types stays silent.
  // The amount loses its fraction: 12.7 reads 12.
  for (const auto type : {BuffDebuffType::HealPeriodic, BuffDebuffType::None}) {
    enemy.DamageStatus().Heal({&enemy.DamageStatus(), Heal(12.7f), type});
  }
  // A buff has no amount, so its word stands alone.
  enemy.DamageStatus().Buff({&enemy.DamageStatus(), BuffDebuffType::Barrier});
  // All are there without a frame having run: unlike the hits of one attack, separate requests do
  // not wait for one another.
  EXPECT_THAT(Shown(), ElementsAre("火傷", "50", "治癒", "12", "バリア"));
}

TEST_F(DamageTexts, ThoseOfAHiddenUnitWaitUntilItIsShownAgain) {
  enemy.RequestInvisibleRenderer();
  Hit({}, {10});
  // Longer than a text lasts in view. The number must not use up its time while hidden, so it is
  // still there when the unit returns.
  loop.StepSeconds(2);
  EXPECT_THAT(Shown(), IsEmpty());
  enemy.RequestVisibleRenderer();
  EXPECT_THAT(Shown(), ElementsAre("10"));
}

/// The row of effect icons over a unit, with pictures that never come.
class EffectIcons : public FieldFixture {
 protected:
  EffectIcons() { AllowErrorLog("No Vorlan::Engine::ContentSystem"); }

  /// An effect of its own kind for each number, so that each has a key of its own.
  static UnitEffectIconKey Key(int type) { return {.buffDebuffType = type}; }

  /// The icons by their number, left to right as the list holds them.
  std::vector<int> Order() const {
    std::vector<int> order;
    for (const auto& icon : row.Icons()) {
      for (int type = 0; type < 10; ++type) {
        // An icon that matches none of the keys 0 to 9, such as that of a disorder, is left out,
        // so this list can be shorter than Icons().
        if (icon->IsSame(Key(type))) order.push_back(type);
      }
    }
    return order;
  }

  /// The slot of each icon in view, -1 for one out of it.
  std::vector<int> Slots() const {
    std::vector<int> slots;
    for (const auto& icon : row.Icons()) {
      const bool shown = icon->Object().ActiveSelf() && icon->Alpha() > 0;
      // Slots start at x = -0.5 and are 0.335 apart: x = 0.17 gives 0.67 / 0.335 = slot 2.
      // Rounding absorbs float error. Any alpha above 0 counts as in view, so halfway through a
      // cross-fade two icons can report the same slot.
      slots.push_back(shown ? static_cast<int>(std::lround((icon->Object().LocalPosition().x + 0.5f) / 0.335f)) : -1);
    }
    return slots;
  }

  Testing::EmptyContent content{loop};
  Presentation::InGame::Service::ResourceLoader resources{content.Get()};
  Presentation::InGame::Service::EffectIconResourceLoader iconLoader{resources};
  EffectVfxNames names{.IconPath = "attack_up_effect_icon"};
  // Members are initialised in the order they are declared. This one exists for its side effect,
  // binding the loader after it is made and before the row below is built; moving it would break
  // that.
  bool bound = (container.BindInstance<Presentation::InGame::Service::EffectIconResourceLoader>(iconLoader), true);
  UnitEffectIcons& row = Build<UnitEffectIcons>("<UnitEffectIcons/>");
};

TEST_F(EffectIcons, FavourableOnesComeFirstCountedOnesCountAndEachRemovalTakesOne) {
  row.ShowNonCountableIcon(Key(1), names, false);
  row.ShowCountableIcon(Key(2), names, 1, true);
  const auto freeze = std::make_shared<DisorderBase>(DisorderType::Freeze, time, std::nullopt);
  row.ShowDisorderIcon(freeze);
  row.ShowNonCountableIcon(Key(3), names, true);
  // The same key again adds a second icon, because these icons do not count.
  row.ShowNonCountableIcon(Key(3), names, true);
  EXPECT_THAT(Order(), ElementsAre(2, 3, 3, 1));
  // The fifth icon is the disorder's, which Order() cannot name. It stands last, among the
  // unfavourable ones.
  ASSERT_EQ(row.Icons().size(), 5U);
  EXPECT_FALSE(row.Icons().back()->IsPositive());

  // A count of one shows no number; later counts change only the number, and 0 takes the icon away.
  const auto& counted = *row.Icons().front();
  EXPECT_EQ(counted.Count(), "");
  // The false passed here is ignored: the icon exists already, so it stays favourable and keeps
  // its place.
  row.ShowCountableIcon(Key(2), names, 3, false);
  EXPECT_EQ(counted.Count(), "3");
  EXPECT_TRUE(counted.IsPositive());
  // Takes the icon behind counted out of the list, so that reference is not read after this line.
  row.ShowCountableIcon(Key(2), names, 0, true);
  // A count of 0 for a key that has no icon must not create one.
  row.ShowCountableIcon(Key(4), names, 0, true);
  EXPECT_THAT(Order(), ElementsAre(3, 3, 1));

  // Takes one of the two icons with this key and leaves the other.
  row.RemoveNonCountableIcon(Key(3));
  row.RemoveDisorderIcon(freeze);
  // No icon has this key, so the call changes nothing.
  row.RemoveNonCountableIcon(Key(5));
  EXPECT_THAT(Order(), ElementsAre(3, 1));
  EXPECT_EQ(row.Icons().size(), 2U);
}

TEST_F(EffectIcons, PagesThroughMoreThanFourAndStaysStillWithFewer) {
  for (int type = 0; type < 4; ++type) row.ShowNonCountableIcon(Key(type), names, true);
  // Four seconds are enough for a longer list to turn its page, as the second half of this test
  // shows.
  for (int second = 0; second < 4; ++second) {
    loop.StepSeconds(1);
    EXPECT_THAT(Slots(), ElementsAre(0, 1, 2, 3)) << second;
  }

  row.ShowNonCountableIcon(Key(4), names, true);
  row.ShowNonCountableIcon(Key(5), names, true);
  // Starts the timing afresh, so that the seconds below count from here and not from the four
  // already spent.
  row.RestartCrossFade();
  loop.StepSeconds(1.4f);
  EXPECT_THAT(Slots(), ElementsAre(0, 1, 2, 3, -1, -1));
  loop.StepSeconds(0.35f);  // Halfway through the cross-fade both pages are there.
  // Icons 0 and 4 are the first of their pages and share slot 0, one fading out while the other
  // fades in.
  EXPECT_GT(row.Icons()[0]->Alpha(), 0.2f);
  EXPECT_GT(row.Icons()[4]->Alpha(), 0.2f);
  loop.StepSeconds(1);
  EXPECT_THAT(Slots(), ElementsAre(-1, -1, -1, -1, 0, 1));
  // The pages change places every 2 seconds: 2.75 seconds after the restart shows the second page,
  // 4.75 the first and 6.75 the second again.
  loop.StepSeconds(2);
  EXPECT_THAT(Slots(), ElementsAre(0, 1, 2, 3, -1, -1));

  // Removals that leave the page in view past the end start again from the first page.
  loop.StepSeconds(2);
  ASSERT_THAT(Slots(), ElementsAre(-1, -1, -1, -1, 0, 1));
  row.RemoveNonCountableIcon(Key(4));
  row.RemoveNonCountableIcon(Key(5));
  // Four icons fit one page, so the second page no longer exists. The row must return within these
  // frames instead of waiting for the next turn.
  loop.StepFrames(2);
  EXPECT_THAT(Slots(), ElementsAre(0, 1, 2, 3));
}

TEST_F(EffectIcons, AnIconMadeWhileTheUnitIsHiddenWaitsToBeShown) {
  row.ShowNonCountableIcon(Key(0), names, true);
  row.SetAllRenderersInActive();
  row.ShowNonCountableIcon(Key(1), names, true);
  // One enabled renderer anywhere in the icon is enough to call it drawn.
  const auto drawn = [](const UnitEffectIcon& icon) {
    return std::ranges::any_of(icon.Object().GetComponentsInChildren<Engine::Renderer>(), &Engine::Renderer::Enabled);
  };
  // The icon that was there before the call keeps its renderers enabled; the one made afterwards
  // starts with all of its own off.
  EXPECT_TRUE(drawn(*row.Icons()[0]));
  EXPECT_FALSE(drawn(*row.Icons()[1]));
  // Must reach icons made since the row was hidden, and without waiting for a frame.
  row.SetAllRenderersActive();
  EXPECT_TRUE(drawn(*row.Icons()[1]));
}

}  // namespace
}  // namespace Vorlan::Testing
