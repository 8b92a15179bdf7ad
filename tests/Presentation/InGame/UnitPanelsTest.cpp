#include <gmock/gmock.h>

#include "Core/Format.h"
#include "Domain/InGame/Model/Skill/ActiveSkill.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/WorldRenderers.h"
#include "Presentation/InGame/FieldFixture.h"
#include "Presentation/InGame/Service/StageResourceLoaders.h"
#include "Presentation/InGame/View/Aim/AttackRanges.h"
#include "Presentation/InGame/View/Hud/BossUI.h"
#include "Presentation/InGame/View/Hud/SummaryDetails.h"
#include "Presentation/InGame/View/Overhead.h"
#include "Support/Fakes/EmptyContent.h"
#include "Support/Logs/Logs.h"
#include "Support/Screen/Roots.h"

namespace Vorlan::Testing {
namespace {

using namespace Presentation::InGame::View;

TEST(StatusColor, ColoursThePresentValueByComparingBothAsTheyAreShown) {
  struct Case {
    const char* before;
    const char* after;
    const char* format;
  };
  const Case cases[] = {
      {"1", "0.75", StatusColor::NEGATIVE_COLOR_FORMAT},  // Slowed: not 75, which would read as a buff.
      {"0.6", "0.9", StatusColor::POSITIVE_COLOR_FORMAT},
      {"1,200", "1,440", StatusColor::POSITIVE_COLOR_FORMAT},
      {"1,000", "999", StatusColor::NEGATIVE_COLOR_FORMAT},
      {"480", "480", StatusColor::BASE_COLOR_FORMAT},  // A buff too small to show is no buff.
      {"-", "-", StatusColor::BASE_COLOR_FORMAT},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(StatusColor::UpdateStatusColor(each.before, each.after), Format(each.format, each.after))
        << each.before << " " << each.after;
  }
}

class RangeViews : public FieldFixture {
 protected:
  template <class View>
  View& Circle(const char* component) {
    return Build<View>(
        Format(R"(<Object component="{0}" attackRange="@c" active="false"><SpriteRenderer id="c"/></Object>)", component));
  }
};

TEST_F(RangeViews, AnAllysCircleIsTwiceItsRangeAcrossAndNearerTheCameraByItsSize) {
  auto& range = Circle<AllyAttackRange>("AllyAttackRange");
  IAllyUnit& ally = AddAlly({.AttackRange = 150}, {2, 1});
  range.Show(&ally);
  loop.Step();
  EXPECT_FLOAT_EQ(range.Object().LocalScale().x, 3.0F);
  EXPECT_FLOAT_EQ(range.Object().Position().z, -3.0F);
  EXPECT_EQ(std::pair(range.Object().Position().x, range.Object().Position().y), std::pair(2.0F, 1.0F));
  range.Hide();
  EXPECT_FALSE(range.Object().ActiveSelf());
}

TEST_F(RangeViews, TheActiveSkillsCircleShowsOnlyWhileTheSkillIsReadyAndNoneForOneThatActsOnItsUser) {
  using Domain::Skill::Model::TargetType;
  skills.Active[0] = {.Range = Pixel(500), .TargetType = TargetType::InRange};
  skills.Active[1] = {.Range = Pixel(500), .TargetType = TargetType::Self};
  IAllyUnit& ranged = AddAlly();
  IAllyUnit& self = AddAlly();
  auto& range = Circle<AllyActiveSkillRange>("AllyActiveSkillRange");
  range.Show(&ranged);
  EXPECT_FALSE(range.Object().ActiveSelf());  // Not ready before its first check.
  ranged.ActiveSkill()->UpdateEnabled();
  EXPECT_TRUE(range.Object().ActiveSelf());
  loop.Step();
  EXPECT_FLOAT_EQ(range.Object().LocalScale().x, 1.0F);

  range.Show(&self);
  self.ActiveSkill()->UpdateEnabled();
  loop.Step();
  EXPECT_FLOAT_EQ(range.Object().LocalScale().x, 0.0F);
  range.Hide();
  ranged.ActiveSkill()->Start();  // The skill shown before no longer drives the view.
  ranged.ActiveSkill()->UpdateEnabled();
  EXPECT_FALSE(range.Object().ActiveSelf());
}

TEST_F(RangeViews, AnEnemysCircleFollowsItAndGrowsWithARangeBuff) {
  auto& range = Circle<EnemyAttackRange>("EnemyAttackRange");
  IEnemyUnit& enemy = AddEnemy({.AttackRange = 100}, {3, 0});
  range.Show(&enemy);
  loop.Step();
  EXPECT_FLOAT_EQ(range.Object().LocalScale().x, 2.0F);
  EXPECT_FLOAT_EQ(range.Object().Position().z, 0.0F);
  Give(enemy, StatusUpDownType::AttackAreaUp, 5000);
  loop.Step();
  EXPECT_GT(range.Object().LocalScale().x, 2.0F);
}

/// The boss panel over real enemies, with pictures that never come.
class BossPanel : public FieldFixture {
 protected:
  BossPanel() {
    AllowErrorLog("No Vorlan::Engine::ContentSystem");
    loop.Step();
  }

  [[nodiscard]] bool Shown() const { return gauge.ActiveSelf() && row.Object().ActiveSelf(); }

  Testing::EmptyContent content{loop};
  Presentation::InGame::Service::ResourceLoader resources{content.Get()};
  Presentation::InGame::Service::EffectIconResourceLoader iconLoader{resources};
  bool bound = (container.BindInstance<ISpawnedUnitList>(units),
                container.BindInstance<Presentation::InGame::Service::EffectIconResourceLoader>(iconLoader), true);
  BossUI& panel = Build<BossUI>(R"(
    <Object component="BossUI">
      <Object id="hpGauge" name="Gauge" component="BossEnemyHPGauge">
        <Image id="gauge" name="Bar"/><Image id="overGauge" name="Over"/>
        <Object id="bossName" name="Scroller" component="TextScroller"><Label id="label" name="Name" text="BOSS"/></Object>
      </Object>
      <Object id="effectArea" name="Effects" anchor="right" pivot="0 0.5" size="10 38" active="false">
        <Object id="effectIcons" name="Row" component="BossUnitEffectIcons" anchor="left" scale="2" size="80 16">
          <Template id="iconTemplate">
            <Object component="BossUnitEffectIcon" size="16"><Image id="icon"/><Label id="text"/></Object>
          </Template>
        </Object>
      </Object>
    </Object>)");
  const Engine::SceneObject& gauge = *panel.Object().Find("Gauge");
  const BossUnitEffectIcons& row =
      panel.Object()
          .FindIf([](const Engine::SceneObject& object) { return object.Name() == "Row"; }, Engine::Inactive::Include)
          ->Require<BossUnitEffectIcons>();
  Engine::SceneObject& effects = *panel.Object().FindIf(
      [](const Engine::SceneObject& object) { return object.Name() == "Effects"; }, Engine::Inactive::Include);
};

TEST_F(BossPanel, ShowsTheFirstBossAloneUntilItLeavesWithItsBarOverItsMaximum) {
  AddEnemy();
  loop.Step();
  EXPECT_FALSE(Shown());
  IEnemyUnit& boss = AddEnemy({.IsBoss = true});
  IEnemyUnit& second = AddEnemy({.IsBoss = true});
  EXPECT_TRUE(Shown());
  EXPECT_EQ(panel.CurrentBoss(), &boss);
  boss.HP().SetMaxHP(HP(1000 / 1.3F));
  EXPECT_NEAR(gauge.Find("Over")->SizeDelta().x, 75.438F, 0.01F);
  EXPECT_FLOAT_EQ(gauge.Find("Bar")->SizeDelta().x, 251.46F);
  EXPECT_EQ(gauge.Find("Scroller/Name")->Require<Engine::Label>().Text(), "Foe");

  boss.Kill();
  loop.Step();
  EXPECT_FALSE(Shown());  // Although the second boss is still on the field.
  second.Kill();
  AddEnemy({.IsBoss = true});
  EXPECT_TRUE(Shown());
}

TEST_F(BossPanel, KeepsOneIconForAStackAndClearsAllThatALeavingBossHad) {
  IEnemyUnit& boss = AddEnemy({.IsBoss = true});
  const auto up = Give(boss, StatusUpDownType::AttackUp, 1000);
  boss.AddStatusEffect(*up);
  Give(boss, StatusUpDownType::DefenseDown, 1000);
  ASSERT_EQ(row.Icons().size(), 2U);  // One for both copies of the raise.
  EXPECT_TRUE(row.Icons().front()->IsPositive());
  boss.RemoveStatusEffect(*up);  // Every copy at once.
  ASSERT_EQ(row.Icons().size(), 1U);
  EXPECT_FALSE(row.Icons().front()->IsPositive());

  // The next boss starts with a clean row, and the one that left no longer touches it.
  boss.Kill();
  loop.Step();
  IEnemyUnit& next = AddEnemy({.IsBoss = true});
  EXPECT_TRUE(row.Icons().empty());
  boss.AddStatusEffect(*up);
  EXPECT_TRUE(row.Icons().empty());
  Give(next, StatusUpDownType::AttackUp, 1000);
  EXPECT_EQ(row.Icons().size(), 1U);
}

/// The place of the boss's effects shows only while it has some, as wide as a page of their icons with the padding on both
/// sides: a boss without effects leaves no empty slot beside its bar.
TEST_F(BossPanel, TheBossesEffectsTakeRoomOnlyWhileItHasSomeAndFitAPageOfTheirIcons) {
  EXPECT_FALSE(panel.CoveredRect());
  IEnemyUnit& boss = AddEnemy({.IsBoss = true});
  loop.Step();
  EXPECT_FALSE(effects.ActiveSelf());
  EXPECT_EQ(panel.CoveredRect(), panel.Object().WorldRect());

  const auto edges = [this] {
    const Rect place = effects.WorldRect();
    const Rect first = row.Icons().front()->Object().WorldRect();
    const Rect last = row.Icons()[std::min<std::size_t>(row.Icons().size(), 4) - 1]->Object().WorldRect();
    return std::pair{first.x - place.x, place.Max().x - last.Max().x};
  };
  const auto up = Give(boss, StatusUpDownType::AttackUp, 1000);
  ASSERT_TRUE(effects.ActiveSelf());
  EXPECT_NEAR(effects.Size().x, 6 * 2 + 16 * 2, 0.01F);
  EXPECT_NEAR(edges().first, 6, 0.01F);
  EXPECT_NEAR(edges().second, 6, 0.01F);
  ASSERT_TRUE(panel.CoveredRect());
  EXPECT_EQ(panel.CoveredRect()->Union(effects.WorldRect()), *panel.CoveredRect());

  // Five icons: the first page holds four, and the others cross-fade in their slots.
  for (const auto type :
       {StatusUpDownType::DefenseDown, StatusUpDownType::SpeedUp, StatusUpDownType::SpeedDown, StatusUpDownType::AttackDown})
    Give(boss, type, 1000);
  ASSERT_EQ(row.Icons().size(), 5U);
  EXPECT_NEAR(effects.Size().x, 6 * 2 + (18.2F * 3 + 16) * 2, 0.01F);
  EXPECT_NEAR(edges().first, 6, 0.01F);
  EXPECT_NEAR(edges().second, 6, 0.01F);

  boss.Kill();
  loop.Step();
  EXPECT_FALSE(effects.ActiveSelf());
  EXPECT_FALSE(panel.CoveredRect());
  AddEnemy({.IsBoss = true});
  loop.Step();
  EXPECT_FALSE(effects.ActiveSelf());  // The next boss has no effects yet.
}

/// What shows over a unit high on the field keeps clear of the boss's panel while a boss has it: its icons stand beside its bars,
/// and the whole as much lower as it still needs; at its own place again once the boss goes. A unit beside the panel, or what is
/// hidden over one, is never moved for it.
TEST_F(BossPanel, TheBarsAndIconsOverAUnitStandClearOfThePanelWhileABossHasIt) {
  Engine::Template::Parse(R"(<Camera orthographicSize="3.75"/>)", "Test")->Instantiate(Testing::AtRoot());
  // In the world: across -1.5 to 1.5, from 2.8 up to 3.2; what shows keeps 0.04 below it.
  panel.Object().SetSize({3, 0.4F});
  panel.Object().SetLocalPosition({0, 3, 0});
  container.BindInstance<IFieldCover>(panel);
  const auto overhead = [this](float x, float y, std::string_view hidden = "") -> Overhead& {
    return Build<Overhead>(fmt::format(R"(
      <Object component="Overhead" x="{}" y="{}" icons="@icons">
        <SpriteRenderer name="Bars" sprite="Sprites/Battle/Bar" drawSize="0.4 0.1"/>
        <SpriteRenderer id="icons" name="Icons" sprite="Sprites/Battle/Bar" drawSize="1.2 0.3" y="0.3" {}/>
      </Object>)",
                                       x, y, hidden));
  };
  Overhead& high = overhead(0, 2.6F);
  Overhead& higher = overhead(0, 2.7F);
  Overhead& beside = overhead(2.5F, 2.6F);
  Overhead& bare = overhead(0, 2.6F, R"(active="false")");
  Overhead& bareHigher = overhead(0, 2.75F, R"(active="false")");
  const auto bounds = [](const Overhead& over, std::string_view name) {
    return over.Object().Find(name)->Require<Engine::SpriteRenderer>().Bounds();
  };
  loop.Step();
  EXPECT_EQ(high.Drop(), 0);
  EXPECT_EQ(high.IconShift(), Vector2());

  IEnemyUnit& boss = AddEnemy({.IsBoss = true});
  loop.Step();
  // Its icons reached 3.05; beside the bars, to their right and at their height, they stop at 2.75.
  EXPECT_EQ(high.Drop(), 0);
  EXPECT_NEAR(bounds(high, "Icons").x, 0.2F + 0.04F, 0.001F);
  EXPECT_NEAR(bounds(high, "Icons").Center().y, 2.6F, 0.001F);
  EXPECT_NEAR(bounds(high, "Bars").Center().y, 2.6F, 0.001F);
  // Beside its bars they would still reach 2.85: the whole stands lower by what is left.
  EXPECT_NEAR(higher.Drop(), 2.85F - 2.76F, 0.001F);
  EXPECT_NEAR(bounds(higher, "Icons").Max().y, 2.76F, 0.001F);
  EXPECT_NEAR(bounds(higher, "Bars").Center().y, 2.7F - higher.Drop(), 0.001F);
  // Bars alone are only dropped.
  EXPECT_NEAR(bareHigher.Drop(), 2.8F - 2.76F, 0.001F);
  EXPECT_EQ(bareHigher.IconShift(), Vector2());
  loop.Step();
  EXPECT_NEAR(bounds(higher, "Icons").Max().y, 2.76F, 0.001F);  // Steady from frame to frame.
  EXPECT_NEAR(bounds(high, "Icons").x, 0.24F, 0.001F);
  EXPECT_EQ(beside.Drop(), 0);
  EXPECT_EQ(beside.IconShift(), Vector2());
  EXPECT_EQ(bare.Drop(), 0);  // Its bars alone stop at 2.65.

  boss.Kill();
  loop.Step();
  EXPECT_EQ(higher.Drop(), 0);
  EXPECT_EQ(high.IconShift(), Vector2());
  EXPECT_FLOAT_EQ(higher.Object().Position().y, 2.7F);
  EXPECT_NEAR(bounds(high, "Icons").Center().y, 2.9F, 0.001F);
}

}  // namespace
}  // namespace Vorlan::Testing
