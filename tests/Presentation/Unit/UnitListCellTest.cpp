#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Label.h"
#include "Presentation/Unit/View/UnitList.h"
#include "Support/Samples/SampleUnits.h"
#include "Support/Screen/Sight.h"
#include "Support/Screen/UiTest.h"

namespace Vorlan::Presentation::Unit::View {
namespace {

class UnitListCellTest : public Testing::UiTest {};

TEST_F(UnitListCellTest, AStrongHerosValuesStayInsideTheCell) {
  Show(R"(<Include src="Prefabs/Menu/Team/UnitListCell" name="Cell"/>)");
  auto& cell = Find<UnitListCell>("Cell");
  const auto unit = Testing::MakeUnit({.rarity = {.Level = 100, .MaxLevel = 100, .Rarity = 10, .Cost = 18},
                                       .unitClass = {.Level = 6},
                                       .nameRuby = "あかり",
                                       .skillLevel = 8});
  unit->SetEventBonus(150);
  ASSERT_GE(unit->TotalStatus().TotalPower(), 10000);
  cell.SetUnit(unit);
  Step();

  EXPECT_THAT(Testing::Sight::OverflowingLabels(), testing::IsEmpty());
  const Rect box = Engine::ScreenRect(cell.Object());
  for (const Engine::Label* label : cell.Object().GetComponentsInChildren<Engine::Label>()) {
    const Rect text = Engine::ScreenRect(label->Object());
    EXPECT_GE(text.Min().x, box.Min().x) << label->Text();
    EXPECT_LE(text.Max().x, box.Max().x) << label->Text();
  }
}

}  // namespace
}  // namespace Vorlan::Presentation::Unit::View
