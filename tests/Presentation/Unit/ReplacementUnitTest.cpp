#include <memory>
#include <vector>

#include "Domain/Unit/Model/Unison.h"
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

}  // namespace
}  // namespace Vorlan::Presentation::Team::View
