#include "App/Sound/SoundIds.h"
#include "Engine/Ui/Image.h"
#include "Presentation/Common/View/Indicators.h"
#include "Presentation/Unit/View/UnitStatus.h"
#include "Support/Fakes/RecordedSounds.h"
#include "Support/Samples/SampleUnits.h"
#include "Support/Screen/UiTest.h"

namespace Vorlan::Presentation::Unit::View {
namespace {

using Domain::Unit::Model::RarityStatus;

/// The status panel of the game's own widget, whose rows stand in this order: total power, cost, HP, attack, physical and
/// energy defence, attack speed, attack range, special attack, critical rate and damage, block count, relocation, speed and
/// search range.
class UnitStatusTest : public Testing::UiTest {
 protected:
  UnitStatusTest() { Show(R"(<UnitStatus name="Status"/>)"); }

  static std::vector<UnitStatusParam*> Rows() { return Find("Status").GetComponentsInChildren<UnitStatusParam>(); }
  static Engine::Label& ValueOf(std::size_t row) { return *Rows()[row]->Object().GetComponentsInChildren<Engine::Label>()[1]; }
  static std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (std::size_t row = 0; row < Rows().size(); ++row) texts.push_back(ValueOf(row).Text());
    return texts;
  }
  static bool IsRaised(std::size_t row) {
    return Rows()[row]->Object().GetComponentsInChildren<Engine::Image>(Engine::Inactive::Include)[0]->Object().ActiveSelf();
  }
};

TEST_F(UnitStatusTest, EachRowRoundsAndMarksItsValueInItsOwnForm) {
  Domain::Unit::Model::ClassStatus::Values unitClass;
  unitClass.ClassFeatures.Speed = Domain::InGame::Model::PartRate::CreateTenThousand(12500);
  unitClass.ClassFeatures.SearchRange = 1500;
  // An attack every 1.5 s is 666.7 a million milliseconds; 12.5 % and 2.5 s are halves, which round up.
  const RarityStatus::Values values{.Level = 7,
                                    .MaxLevel = 40,
                                    .Cost = 12,
                                    .BaseHP = 12345,
                                    .BaseAttack = 1000,
                                    .AttackCoolTime = 1500,
                                    .AttackRange = 1200,
                                    .SpecialAttack = 2500,
                                    .CriticalRate = 1250,
                                    .CriticalDamageRate = 5000,
                                    .RelocatePreparingTime = 2500};
  auto& status = Find<UnitStatus>("Status");
  status.Show(Testing::MakeUnit({.rarity = values, .unitClass = unitClass}));
  EXPECT_THAT(Texts(), testing::ElementsAre(testing::_, "12", "12,345", "1,000", "0", "0", "667", "1,200", "2,500", "13%",
                                            "1.5倍", "0", "3秒", "1.25", "1500"));
  status.Show(Testing::MakeUnit());
  EXPECT_EQ(ValueOf(13).Text(), "ー");
  EXPECT_EQ(ValueOf(14).Text(), "ー");
}

// A preview shows a value that falls in the raised style as well: it tells what changes, not which way.
TEST_F(UnitStatusTest, APreviewRaisesEveryChangedValueWhicheverWayItWent) {
  const auto before = Testing::MakeUnit({.rarity = {.Level = 3, .MaxLevel = 40, .BaseHP = 1000, .BaseAttack = 500}});
  const auto after = Testing::MakeUnit({.rarity = {.Level = 5, .MaxLevel = 40, .BaseHP = 900, .BaseAttack = 500}});
  auto& status = Find<UnitStatus>("Status");
  status.Show(before);
  status.Show(before, after);
  EXPECT_EQ(ValueOf(2).Text(), "900");
  EXPECT_TRUE(IsRaised(2));
  EXPECT_EQ(ValueOf(2).GetColor(), *Color::ParseHtml("#FF5252"));
  EXPECT_EQ(ValueOf(3).Text(), "500");
  EXPECT_FALSE(IsRaised(3));
  EXPECT_EQ(ValueOf(3).GetColor(), Color::White());
}

TEST_F(UnitStatusTest, TheGaugeRunsThroughEachLevelGainedWithItsSounds) {
  Testing::RecordedSounds sounds;
  auto& status = Find<UnitStatus>("Status");
  status.Construct(sounds);
  status.Show(Testing::MakeUnit());
  using Level = Domain::Menu::UnitReinforceMenu::Model::UnitLevel;
  status.StartRoutine(status.PlayGaugeAnimation(Level{.Level = 3, .UnitTotalExp = 50, .NeedNextLevelTotalExp = 100},
                                                Level{.Level = 5, .UnitTotalExp = 30, .NeedNextLevelTotalExp = 100}, 1.0F));
  using App::Sound::Se;
  using App::Sound::SoundSeMap::GetFilePath;
  // Three segments of a third of a second: two of them end full.
  StepSeconds(0.4F);
  EXPECT_THAT(sounds.effects, testing::ElementsAre(GetFilePath(Se::UnitExpReinforce), GetFilePath(Se::UnitExpGaugeReinforce),
                                                   GetFilePath(Se::UnitLevelUp)));
  StepSeconds(1);
  EXPECT_EQ(sounds.effects.size(), 4U);
  EXPECT_NEAR(Find("Status").GetComponentInChildren<Common::View::Gauge>(Engine::Inactive::Include)->FillAmount(), 0.3F, 1e-4);
}

}  // namespace
}  // namespace Vorlan::Presentation::Unit::View
