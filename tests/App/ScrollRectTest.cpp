/*
 * Drives the scroll views as a player or the game's code would, and reads back the cells in sight,
 * the offset and the reported pages. The list tests share one view and a cell template whose cells
 * show their entry's number, so the numbers tell both which entries are shown and in which order.
 * The pager tests start on the first of five pages and collect each page that a snap ends on.
 */
#include <numeric>

#include "App/Behaviours/LongPressButton.h"
#include "App/ScrollRect/LoopScrollView.h"
#include "App/ScrollRect/ScrollSnapRect.h"
#include "App/ScrollRect/ScrollViewAnimation.h"
#include "Support/Screen/UiTest.h"

namespace Vorlan::App::ScrollRect {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

struct NumberCell final : Component, IItemView<int> {
  void Show(const int& entry) override { number = entry; }
  int number = -1;
};
VORLAN_COMPONENT(NumberCell);

std::vector<int> Numbers(int count, int first = 0) {
  std::vector<int> numbers(count);
  std::iota(numbers.begin(), numbers.end(), first);
  return numbers;
}

/// A view of 300 x 300 with cells of 100.
class LoopList : public Testing::UiTest {
 protected:
  LoopScrollView& ShowList(std::string_view attributes = {}) {
    Show(fmt::format(R"(<LoopScrollView name="List" size="300" {}/>)", attributes));
    return Find<LoopScrollView>("List");
  }

  // Leaves out inactive cells, so cells kept for reuse do not count.
  static std::vector<int> InSight() {
    std::vector<int> numbers;
    for (const NumberCell* cell : Find("List").GetComponentsInChildren<NumberCell>()) numbers.push_back(cell->number);
    return numbers;
  }

  /// The cells that have begun to come in.
  static std::vector<int> Entering() {
    std::vector<int> numbers;
    for (const EntranceEffect* effect : Find("List").GetComponentsInChildren<EntranceEffect>()) {
      if (effect->Progress() > 0) numbers.push_back(effect->Object().Require<NumberCell>().number);
    }
    return numbers;
  }

  TemplatePtr cell_ = Template::Parse(R"(<Object component="NumberCell LoopScrollLongPressButton" height="100"/>)", "Cell");
};

TEST_F(LoopList, TenThousandRowsNeedOnlyTheCellsInSight) {
  LoopScrollView& list = ShowList();
  // Recording must begin before SetUp, which makes the first cells.
  const auto& created = Record(list.OnCreated<NumberCell>());
  list.SetUp(cell_, Numbers(10'000));
  EXPECT_THAT(InSight(), ElementsAre(0, 1, 2));
  for (int row = 0; row < 9'997; row += 7) {
    // Half a cell further than the row, so that the view of 300 touches four cells. The last row,
    // 9'996, ends the view at 999'950, still within the content of 1'000'000.
    list.Scroll().SetOffset({0, static_cast<float>(row) * 100 + 50});
    ASSERT_EQ(InSight(), Numbers(4, row));
  }
  list.Scroll().SetNormalizedPosition({0, 0});
  EXPECT_THAT(InSight(), ElementsAre(9'997, 9'998, 9'999));
  // Four cells are the most that were in sight at once, and they served all the rows.
  EXPECT_EQ(created.size(), 4U);
}

TEST_F(LoopList, AnInfiniteListWrapsBothWaysAndMayBeEmpty) {
  LoopScrollView& list = ShowList(R"(spawnCount="20")");
  list.Initialize(cell_, ItemList(Numbers(20)));
  list.Scroll().SetOffset({0, -100});
  EXPECT_THAT(InSight(), ElementsAre(19, 0, 1));
  // Twenty entries of 100 make a round of 2000, so 1900 shows the same cells as -100.
  list.Scroll().SetOffset({0, 1900});
  EXPECT_THAT(InSight(), ElementsAre(19, 0, 1));

  list.SetSpawnCount(0);
  list.Initialize(cell_, ItemList<int>());
  EXPECT_THAT(InSight(), IsEmpty());
}

TEST_F(LoopList, UpdatingKeepsThePlaceAndSettingUpStartsOver) {
  LoopScrollView& list = ShowList();
  list.SetUp(cell_, Numbers(50));
  list.Scroll().SetOffset({0, 1000});
  list.UpdateScroll(Numbers(50, 100));
  EXPECT_THAT(InSight(), ElementsAre(110, 111, 112));
  list.UpdateScroll(Numbers(5));
  // Five rows are 500 high, so the old offset of 1000 is held to 500 - 300 = 200, which is row 2.
  EXPECT_THAT(InSight(), ElementsAre(2, 3, 4));

  const auto& created = Record(list.OnCreated());
  list.SetUp(Template::Parse(R"(<Object component="NumberCell" height="150"/>)", "Tall"), Numbers(9));
  Step();
  EXPECT_THAT(InSight(), ElementsAre(0, 1));
  EXPECT_EQ(created.size(), 2U);
  // Inactive cells are counted too: none of the old template's cells may be left behind.
  EXPECT_EQ(Find("List").GetComponentsInChildren<NumberCell>(Inactive::Include).size(), 2U);
}

TEST_F(LoopList, ADragOutlivesTheLongPressCellThatItBeganOn) {
  LoopScrollView& list = ShowList();
  list.SetUp(cell_, Numbers(4));
  Vector2 point = CenterOf("List") + Vector2{0, 140};
  input_.PointerDown(point);
  // Drags up by 200 from the top cell, though four rows leave just 100 to scroll. Cell 0, where
  // the press began, goes out of sight while the pointer is still down.
  for (int i = 0; i < 10; ++i, Step()) input_.PointerMove(point += {0, 20});
  EXPECT_THAT(InSight(), ElementsAre(1, 2, 3));
  EXPECT_FALSE(list.Content().Require<CanvasGroup>().BlocksRaycasts());
  input_.PointerUp(point);
  Step(3);
  EXPECT_FALSE(list.Scroll().IsDragging());
  EXPECT_TRUE(list.Content().Require<CanvasGroup>().BlocksRaycasts());
}

TEST_F(LoopList, AGridComesInByDiagonalsAndIsLockedMeanwhile) {
  LoopScrollView& list = ShowList(R"(component="LoopScrollViewGridLayoutAnimation" perLine="3" intervalSecond="0.5")");
  list.SetUp(cell_, Numbers(30));
  EXPECT_FALSE(list.Scroll().Vertical());
  Find<ScrollViewAnimation>("List").PlayAnimation();
  // Half an interval in, so that each check falls between two starts.
  StepSeconds(0.25F);
  // With three cells to a line, a cell's turn is its row plus its column: 0, then 1 and 3, then 2,
  // 4 and 6, then 5 and 7, then 8.
  for (const std::vector<int>& begun : {Numbers(1), {0, 1, 3}, {0, 1, 2, 3, 4, 6}, Numbers(8), Numbers(9)}) {
    EXPECT_EQ(Entering(), begun);
    EXPECT_FALSE(list.Scroll().Vertical());
    StepSeconds(0.5F);
  }
  EXPECT_TRUE(list.Scroll().Vertical());
}

TEST_F(LoopList, ARunThatIsEmptyOrCutOffLeavesTheListWholeAndFree) {
  LoopScrollView& list = ShowList(R"(component="LoopScrollViewVerticalAnimation")");
  auto& entrance = Find<ScrollViewAnimation>("List");
  // Nothing has been set up yet, and a run without cells must not leave the list locked.
  entrance.PlayAnimation();
  EXPECT_TRUE(list.Scroll().Vertical());

  list.SetUp(cell_, Numbers(3));
  entrance.PlayAnimation();
  Step(4);
  EXPECT_THAT(Entering(), ElementsAre(0));
  // Switching the list off cuts the run short after its first cell; the others must show all the
  // same.
  list.SetActive(false);
  list.SetActive(true);
  EXPECT_THAT(Entering(), ElementsAre(0, 1, 2));
  EXPECT_TRUE(list.Scroll().Vertical());
}

/// Five pages of 200.
class Pager : public Testing::UiTest {
 protected:
  Pager() {
    Show(
        R"(<ScrollView name="Pager" component="ScrollSnapRect" axis="horizontal" size="200"><Object width="1000"/></ScrollView>)");
    pager_ = &Find<ScrollSnapRect>("Pager");
    pager_->SetStatus(5, 0);
    pager_->FinishSnapAction = [this](int page, int) { reached_.push_back(page); };
  }

  static float Offset() { return Find<ScrollView>("Pager").Offset().x; }

  ScrollSnapRect* pager_ = nullptr;
  std::vector<int> reached_;
};

TEST_F(Pager, ADragEndsOnAWholePage) {
  // Each drag starts at page 2, and a positive way goes forward. A way of 24 falls back, but 56 of
  // 200 is enough to turn the page; 240 reaches 3.2 pages and goes on to 4, and 600 stops at the
  // last page.
  for (const auto& [way, page] : {std::pair{24.0F, 2}, {56, 3}, {-56, 1}, {240, 4}, {600, 4}}) {
    pager_->SetDefaultPosition(2, 0);
    reached_.clear();
    robot_.DragBetween(CenterOf("Pager"), CenterOf("Pager") - Vector2{way, 0});
    StepSeconds(1);
    EXPECT_NEAR(Offset(), page * 200, 0.01) << way;
    ASSERT_THAT(reached_, testing::Not(IsEmpty())) << way;
    EXPECT_EQ(reached_.back(), page) << way;
  }
}

TEST_F(Pager, CodeTurnsPagesAndWrapsOnlyOnRequest) {
  std::vector<int> targeted;
  pager_->TargetedPositionAction = [&](int page, int) { targeted.push_back(page); };
  pager_->ShowNextLeft();
  StepSeconds(1);
  pager_->ShowNextLeft(true);
  StepSeconds(1);
  EXPECT_TRUE(pager_->IsMostRightContents());
  EXPECT_EQ(Offset(), 800);
  pager_->ShowNextRight();
  pager_->ShowNextRight(true);
  StepSeconds(1);
  // A turn that is refused at either end still reports the page it stays on as its target, here
  // the first 0 and the second 4, but no finished snap.
  EXPECT_THAT(targeted, ElementsAre(0, 4, 4, 0));
  EXPECT_THAT(reached_, ElementsAre(4, 0));
}

}  // namespace
}  // namespace Vorlan::App::ScrollRect
