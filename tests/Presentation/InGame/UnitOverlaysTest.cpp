#include <gmock/gmock.h>

#include "Domain/InGame/Model/Combat/UnitDamageStatus.h"
#include "Presentation/InGame/FieldFixture.h"
#include "Presentation/InGame/View/HpGauge.h"
#include "Presentation/InGame/View/Text/ReceivedDamageTextSpawner.h"
#include "Support/Logs.h"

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

  hp.SetMaxHP(HP(80));
  EXPECT_FLOAT_EQ(over.Size().x, 0.165f);
  hp.Damage(Damage(60));
  EXPECT_FLOAT_EQ(bar.Size().x, 0.33f);
  EXPECT_FLOAT_EQ(bar.Object().LocalPosition().x, -0.165f);
  EXPECT_EQ(bar.GetColor(), HpGauge::AllyColor);
  hp.Damage(Damage(30));
  EXPECT_EQ(bar.GetColor(), HpGauge::AllyPinchColor);
}

class DamageTexts : public FieldFixture {
 protected:
  DamageTexts() { Build<ReceivedDamageTextSpawner>("<DamageTexts/>").FollowUnit(enemy); }

  void Hit(DamageResource resource, std::vector<float> amounts) {
    std::vector<DamageRequest> hits;
    for (const float amount : amounts) hits.push_back({Damage(amount)});
    enemy.DamageStatus().Damage(DamageRequests::Multi(std::move(resource), enemy.DamageStatus(), hits));
  }

  std::vector<std::string> Shown() const {
    std::vector<std::string> texts;
    for (const auto* text : stage.FindComponents<Engine::TextRenderer>()) {
      if (text->Enabled() && !text->Text().empty()) texts.push_back(text->Text());
    }
    return texts;
  }

  IEnemyUnit& enemy = AddEnemy();
};

TEST_F(DamageTexts, HitsFollowOneAnotherAndStackThenFreezeInAPauseAndGo) {
  Hit({}, {10, 20, 30});
  EXPECT_THAT(Shown(), ElementsAre("10"));
  loop.StepSeconds(0.3f);
  ASSERT_THAT(Shown(), ElementsAre("10", "20", "30"));
  const auto roots = stage.ActiveScene().Roots();
  EXPECT_LT(roots[1]->Position().y, roots[2]->Position().y);

  status.ChangeMode(InGameMode::Pause);
  loop.StepSeconds(2);
  EXPECT_EQ(Shown().size(), 3U);
  status.ChangeMode(InGameMode::End);
  time.ChangeScale(0);
  loop.StepSeconds(1);
  EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(DamageTexts, AilmentsHealsAndBuffsHaveTheirWords) {
  ExpectErrorLog("想定していないDisorderType");
  Hit(DamageResource::CreateNoAttacker({}, DisorderType::Burn), {50});
  Hit(DamageResource::CreateNoAttacker({}, DisorderType::Stun), {60});
  for (const auto type : {BuffDebuffType::HealPeriodic, BuffDebuffType::None}) {
    enemy.DamageStatus().Heal({&enemy.DamageStatus(), Heal(12.7f), type});
  }
  enemy.DamageStatus().Buff({&enemy.DamageStatus(), BuffDebuffType::Barrier});
  EXPECT_THAT(Shown(), ElementsAre("火傷", "50", "治癒", "12", "バリア"));
}

TEST_F(DamageTexts, ThoseOfAHiddenUnitWaitUntilItIsShownAgain) {
  enemy.RequestInvisibleRenderer();
  Hit({}, {10});
  loop.StepSeconds(2);
  EXPECT_THAT(Shown(), IsEmpty());
  enemy.RequestVisibleRenderer();
  EXPECT_THAT(Shown(), ElementsAre("10"));
}

}  // namespace
}  // namespace Vorlan::Testing
