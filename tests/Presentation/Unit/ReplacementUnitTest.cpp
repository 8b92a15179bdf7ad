#include <memory>
#include <vector>

#include "Domain/Unit/Model/Unison.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"
#include "Presentation/Team/View/ReplacementUnits.h"
#include "Support/Samples/SampleUnits.h"
#include "Support/Screen/UiTest.h"

namespace Vorlan::Presentation::Team::View {
namespace {

using Domain::Unit::Model::Unison;

/// One side of the game's own comparison template.
class ReplacementUnitTest : public Testing::UiTest {
 protected:
  ReplacementUnitTest() { Show(R"(<Include src="Prefabs/Menu/Team/ReplacementUnit" name="Side" heading="いまのユニット"/>)"); }

  /// The value rows, in the grid's order: attack, HP, range, defence, attack speed, energy defence, special attack,
  /// relocation, critical rate, block count, critical multiplier, search range and speed.
  static Engine::Label& ValueOf(std::size_t row) {
    return *Find("Side")
                .GetComponentsInChildren<Unit::View::UnitStatusParam>()[row]
                ->Object()
                .GetComponentsInChildren<Engine::Label>()[1];
  }
  static bool IsMarkedUp(std::size_t row) {
    return Find("Side")
        .GetComponentsInChildren<Unit::View::UnitStatusParam>()[row]
        ->Object()
        .GetComponentsInChildren<Engine::Image>(Engine::Inactive::Include)[0]
        ->Object()
        .ActiveSelf();
  }

  /// The unison lines in sight.
  [[nodiscard]] static std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    for (const Engine::Label* label : Find("Side").GetComponentsInChildren<Engine::Label>()) {
      if (label->Object().Name() == "UnisonTexts" && label->Enabled()) lines.push_back(label->Text());
    }
    return lines;
  }
};

TEST_F(ReplacementUnitTest, AUnitWithFewerThanThreeUnisonsHidesTheSpareLines) {
  auto& side = Find<ReplacementUnit>("Side");
  side.SetUnit(Testing::MakeUnit({.unisons = {{std::make_shared<Unison>(4, 9, "黄昏の誓い", "", "")}}}));
  EXPECT_THAT(Lines(), testing::ElementsAre("黄昏の誓い"));
  side.SetUnit(Testing::MakeUnit({.unisons = {{nullptr, std::make_shared<Unison>(7, 2, "街灯の守り", "", "")}}}));
  EXPECT_THAT(Lines(), testing::ElementsAre("街灯の守り"));
  side.SetUnit(Testing::MakeUnit());
  EXPECT_THAT(Lines(), testing::IsEmpty());
}

TEST_F(ReplacementUnitTest, AnEmptySlotShowsAnEmptySeatInPlaceOfTheCell) {
  auto& side = Find<ReplacementUnit>("Side");
  side.SetEmpty();
  EXPECT_NE(Engine::Stage::Current().Find("EmptyUnit"), nullptr);
  EXPECT_EQ(side.Object().GetComponentInChildren<Unit::View::UnitListCell>(), nullptr);
  side.SetUnit(Testing::MakeUnit());
  EXPECT_EQ(Engine::Stage::Current().Find("EmptyUnit"), nullptr);
  EXPECT_NE(side.Object().GetComponentInChildren<Unit::View::UnitListCell>(), nullptr);
}

// The picked unit's column marks each value against the slot's unit, up or down; the search range is grouped only then.
TEST_F(ReplacementUnitTest, ThePickedUnitsValuesAreMarkedAgainstTheSlotsUnit) {
  Domain::Unit::Model::ClassStatus::Values scout;
  scout.ClassFeatures.Speed = Domain::InGame::Model::PartRate::CreateTenThousand(12500);
  scout.ClassFeatures.SearchRange = 1500;
  const auto before =
      Testing::MakeUnit({.rarity = {.BaseHP = 2000, .BaseAttack = 1200, .CriticalRate = 1250, .CriticalDamageRate = 5000}});
  const auto after = Testing::MakeUnit(
      {.rarity =
           {.BaseHP = 1500, .BaseAttack = 1500, .CriticalRate = 1250, .CriticalDamageRate = 5000, .RelocatePreparingTime = 2500},
       .unitClass = scout});
  auto& side = Find<ReplacementUnit>("Side");
  side.SetUnit(after, before);
  EXPECT_EQ(ValueOf(0).Text(), "1,500");
  EXPECT_TRUE(IsMarkedUp(0));
  EXPECT_EQ(ValueOf(1).Text(), "1,500");
  EXPECT_FALSE(IsMarkedUp(1));
  EXPECT_NE(ValueOf(1).GetColor(), Color::White());
  EXPECT_EQ(ValueOf(8).Text(), "13%");
  EXPECT_EQ(ValueOf(8).GetColor(), Color::White());
  EXPECT_EQ(ValueOf(10).Text(), "1.5倍");
  EXPECT_EQ(ValueOf(7).Text(), "3秒");
  EXPECT_EQ(ValueOf(11).Text(), "1,500");
  EXPECT_EQ(ValueOf(12).Text(), "1.25");
  // For an empty slot every value counts as raised, and the search range is written plain.
  side.SetUnit(after, nullptr);
  EXPECT_TRUE(IsMarkedUp(1));
  EXPECT_EQ(ValueOf(11).Text(), "1500");
  side.SetUnit(before);
  EXPECT_EQ(ValueOf(11).Text(), "ー");
  EXPECT_EQ(ValueOf(12).Text(), "ー");
}

}  // namespace
}  // namespace Vorlan::Presentation::Team::View
