/*
 * Checks the unit list's cell as it is laid out on screen: text fits the margins, numbers are
 * plain, a name of ten letters stands still and the marks do not overlap. Each test shows the
 * prefab afresh, hands a sample unit to SetUnit and then reads the labels and rectangles below the
 * cell. Where positions matter, frames are stepped before anything is measured.
 */
#include "App/Behaviours/TextScroller.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Label.h"
#include "Engine/Ui/Layout.h"
#include "Presentation/Unit/View/UnitList.h"
#include "Support/Samples/SampleUnits.h"
#include "Support/Screen/Sight.h"
#include "Support/Screen/UiTest.h"

namespace Vorlan::Presentation::Unit::View {
namespace {

class UnitListCellTest : public Testing::UiTest {};

TEST_F(UnitListCellTest, AStrongHerosValuesStayInsideTheCellsMarginsOnEveryScreen) {
  Show(R"(<Include src="Prefabs/Menu/Team/UnitListCell" name="Cell"/>)");
  auto& cell = Find<UnitListCell>("Cell");
  const auto unit = Testing::MakeUnit({.rarity = {.Level = 100, .MaxLevel = 100, .Rarity = 10, .Cost = 18},
                                       .unitClass = {.Level = 6},
                                       .nameRuby = "あかり",
                                       .skillLevel = 8});
  unit->SetEventBonus(150);
  // Guards the sample itself: with a total power under five digits the row would no longer be a
  // hard case for the layout.
  ASSERT_GE(unit->TotalStatus().TotalPower(), 10000);
  cell.SetUnit(unit);

  // A row too wide for the cell squeezes its labels rather than reaching past it.
  for (const Vector2 screen : {Vector2{1334, 750}, Vector2{1024, 768}}) {
    Engine::Screen::Set(screen);
    Step();
    EXPECT_THAT(Testing::Sight::OverflowingLabels(), testing::IsEmpty());
    const Rect box = Engine::ScreenRect(cell.Object());
    // The margin is 6 in the cell's own units, scaled to the screen. A cell 200 wide that covers
    // 100 on screen gets a margin of 3.
    const float margin = 6 * box.Size().x / cell.Object().Size().x;
    for (const Engine::Label* label : cell.Object().GetComponentsInChildren<Engine::Label>()) {
      const Rect text = Engine::ScreenRect(label->Object());
      EXPECT_GE(text.Min().x, box.Min().x + margin) << label->Text() << " at " << screen.x;
      EXPECT_LE(text.Max().x, box.Max().x - margin) << label->Text() << " at " << screen.x;
      // Staying inside the margins is not enough, as a squeezed label would pass that too. Each
      // label must also keep its preferred width, give or take rounding.
      EXPECT_GE(label->Object().Size().x, Engine::Layout::PreferredWidth(label->Object()) - 0.01F)
          << label->Text() << " is squeezed at " << screen.x;
    }
  }
}

TEST_F(UnitListCellTest, TheCellWritesItsValuesAsPlainNumbersAndShowsABonusOfNoneAlone) {
  Show(R"(<Include src="Prefabs/Menu/Team/UnitListCell" name="Cell"/>)");
  auto& cell = Find<UnitListCell>("Cell");
  // -1 stands for no bonus and hides the mark, while 0 is a real bonus and is written as "0".
  for (const int bonus : {-1, 0, 25}) {
    const auto unit = Testing::MakeUnit({.id = 7, .rarity = {.Level = 12, .Cost = 9}});
    unit->SetEventBonus(bonus);
    cell.SetUnit(unit);
    EXPECT_EQ(TextBelow(cell.Object(), "CellLevel"), "12");
    EXPECT_EQ(TextBelow(cell.Object(), "CellCost"), "9");
    EXPECT_EQ(Below(cell.Object(), "EventBonus").ActiveSelf(), bonus >= 0) << bonus;
    if (bonus >= 0) EXPECT_EQ(TextBelow(cell.Object(), "CellEventBonus"), std::to_string(bonus));
    EXPECT_EQ(cell.Object().Name(), "UnitListCell7");
  }
}

TEST_F(UnitListCellTest, AHerosNameOfTenLettersStandsStillAndWhole) {
  Show(R"(<Include src="Prefabs/Menu/Team/UnitListCell" name="Cell"/>)");
  auto& cell = Find<UnitListCell>("Cell");
  cell.SetUnit(Testing::MakeUnit());
  // The longest names of the sample heroes: a scroll past their end would leave only a mark of the first word.
  auto& name = *cell.Object().GetComponentInChildren<App::Behaviours::TextScroller>();
  for (const char* text : {"ダイゴ クラッシャー", "カゲロウ ナイトラン"}) {
    name.SetText(text);
    // Gives a scroll time to begin; a name that stands still keeps its label at x = 0.
    StepSeconds(3);
    EXPECT_EQ(name.Object().GetComponentInChildren<Engine::Label>()->Object().AnchoredPosition().x, 0) << text;
  }
}

// A new hero's mark, its attribute and class marks and its event bonus each stay in sight.
TEST_F(UnitListCellTest, TheMarksOnANewHerosFaceCoverNoneOfEachOther) {
  Show(R"(<Include src="Prefabs/Menu/Team/UnitListCell" name="Cell"/>)");
  auto& cell = Find<UnitListCell>("Cell");
  const auto unit = Testing::MakeUnit({.isNew = true});
  unit->SetEventBonus(25);
  cell.SetUnit(unit);
  Step();
  const char* marks[] = {"NewIcon", "AttributeMark", "ClassMark", "EventBonus"};
  // A hidden mark could not cover anything, so the overlap check below means something only if all
  // four are shown.
  for (const char* mark : marks) ASSERT_TRUE(Below(cell.Object(), mark).ActiveInHierarchy()) << mark;
  for (std::size_t i = 0; i < std::size(marks); ++i) {
    for (std::size_t j = i + 1; j < std::size(marks); ++j) {
      const Rect a = Engine::ScreenRect(Below(cell.Object(), marks[i]));
      const Rect b = Engine::ScreenRect(Below(cell.Object(), marks[j]));
      // The comparisons are strict, so marks that merely touch at an edge do not overlap.
      const bool overlap = a.Min().x < b.Max().x && b.Min().x < a.Max().x && a.Min().y < b.Max().y && b.Min().y < a.Max().y;
      EXPECT_FALSE(overlap) << marks[i] << " covers " << marks[j];
    }
  }
}

}  // namespace
}  // namespace Vorlan::Presentation::Unit::View
