/*
 * Drives scroll views with a simulated finger and wheel, then compares offsets, sizes and the
 * cells in view with values worked out from the markup. Offsets count from the top left of the
 * content and grow as the finger moves up or left, while a normalized y of 1 is the top and 0 the
 * bottom. The recycling tests make the fixture itself the cell source: the view asks it for a
 * cell, has it filled for an index and hands it back, and the fixture draws the cells from a pool
 * and counts how many were made.
 */
#include "Engine/Scene/ObjectPool.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/RecyclingScrollView.h"
#include "Support/Screen/Roots.h"
#include "Support/Screen/UiTest.h"

namespace Vorlan::Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The centre of a screen of 1334 by 750, where the views under test also lie.
constexpr Vector2 Middle{667, 375};

class ScrollViewTest : public Testing::UiTest {
 protected:
  ScrollView& ShowList() {
    Show(
        "<ScrollView name='View' size='400'><Column><Repeat count='20'><Button name='B$index' "
        "height='100'/></Repeat></Column></ScrollView>");
    return Find<ScrollView>("View");
  }

  /// Leaves the finger down.
  void Swipe(Vector2 perFrame, int frames) {
    input_.PointerDown(Middle);
    Step();
    for (int frame = 1; frame <= frames; ++frame) {
      // Positions are counted from the start, so the finger has moved exactly perFrame * frames at
      // the end, with no error adding up.
      input_.PointerMove(Middle + perFrame * static_cast<float>(frame));
      Step();
    }
  }
  void Lift() {
    input_.PointerUp(input_.PointerPosition());
    // Three seconds are enough for a fling or a spring back to come to rest before the caller
    // reads the offset.
    StepSeconds(3);
  }
};

TEST_F(ScrollViewTest, ADragFromAButtonScrollsAndFlingsWithoutClicking) {
  ScrollView& view = ShowList();
  const auto& clicks = Record(Find<Button>("B2").OnClick());
  Swipe({3, 15}, 10);
  // Ten frames of 15 make 150, and the sideways 30 is dropped because the list scrolls vertically.
  EXPECT_EQ(view.Offset(), (Vector2{0, 150}));
  Lift();
  EXPECT_GT(view.Offset().y, 350);
  EXPECT_EQ(view.Velocity(), Vector2{});
  EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(ScrollViewTest, APullBeyondTheEndResistsAndSpringsBack) {
  ScrollView& view = ShowList();
  Swipe({0, -20}, 10);
  // The finger pulls 200 beyond the top, but the content follows by less than 110.
  EXPECT_THAT(view.Offset().y, testing::AllOf(testing::Lt(-20), testing::Gt(-110)));
  Lift();
  EXPECT_EQ(view.NormalizedPosition(), (Vector2{0, 1}));
}

TEST_F(ScrollViewTest, TheWheelAndCodeMoveItWithinTheContent) {
  ScrollView& view = ShowList();
  // The wheel acts on what lies under the pointer, so the pointer goes over the view first.
  input_.PointerMove(Middle);
  input_.Wheel({0, -99});
  StepSeconds(2);
  // The 20 rows are 2000 long and the view 400, so the offset stops at 1600.
  EXPECT_NEAR(view.Offset().y, 1600, 0.1);

  view.Reveal(Find("B3"));
  // A reveal scrolls by the least that brings the row into view. Coming from 1600, B3 ends at the
  // top edge, at 300; from there the view shows 300 to 700, so B8, which ends at 900, stops at the
  // bottom edge, at 900 - 400 = 500.
  EXPECT_NEAR(view.Offset().y, 300, 0.1);
  view.Reveal(Find("B8"));
  EXPECT_NEAR(view.Offset().y, 500, 0.1);

  Instantiate(Find("B0"), view.Content());
  view.SetNormalizedPosition({0, 0});
  // The copied row counts without a Step in between: 21 * 100 - 400 = 1700.
  EXPECT_EQ(view.Offset().y, 1700);
  view.Content().DestroyChildren();
  Step();
  EXPECT_EQ(view.Offset().y, 0);
}

TEST_F(ScrollViewTest, NestedViewsEachTakeTheDragsAlongTheirAxis) {
  Show(R"(<ScrollView name="Outer" size="400" inertia="false"><Column>
      <ScrollView name="Inner" axis="horizontal" inertia="false"><Object size="2000"/></ScrollView>
    </Column></ScrollView>)");
  // Without inertia the offsets are exactly what was dragged: 5 * 10 = 50 sideways for the inner
  // view and 8 * 10 = 80 upwards for the outer one. The smaller part of each drag reaches neither
  // view.
  Swipe({-10, 2}, 5);
  Lift();
  Swipe({-2, 10}, 8);
  Lift();
  EXPECT_EQ(Find<ScrollView>("Inner").Offset(), (Vector2{50, 0}));
  EXPECT_EQ(Find<ScrollView>("Outer").Offset(), (Vector2{0, 80}));
}

TEST_F(ScrollViewTest, AViewWithAHeightLimitGrowsWithItsRowsAndScrollsOnlyBeyondTheLimit) {
  const std::pair<int, float> cases[] = {{1, 100}, {3, 300}, {5, 300}};
  for (const auto& [rows, height] : cases) {
    Show(
        "<Column anchor='center' width='400'><ScrollView name='View' maxHeight='300'><Column><Repeat count='5'><Object "
        "name='Row$index' height='100' active='false'/></Repeat></Column></ScrollView></Column>");
    auto& view = Find<ScrollView>("View");
    for (int row = 0; row < rows; ++row) Below(view.Object(), fmt::format("Row{}", row)).SetActive(true);
    Step();
    EXPECT_FLOAT_EQ(view.Object().Size().y, height) << rows;
    EXPECT_FLOAT_EQ(view.MaxOffset().y, static_cast<float>(rows) * 100 - height) << rows;
    // The view lies in a column, so the root of the shown tree is two levels up.
    view.Object().Parent()->Parent()->DestroyNow();
  }
}

/// Cells are named by their index.
class RecyclingTest : public ScrollViewTest, public ICellSource {
 protected:
  RecyclingScrollView& Fill(std::string_view attributes, std::string_view cell, int count) {
    return FillIn(fmt::format("<RecyclingScrollView name='View' size='400 250' {}/>", attributes), cell, count);
  }
  /// `markup` holds a view named View.
  RecyclingScrollView& FillIn(std::string_view markup, std::string_view cell, int count) {
    Show(markup);
    // The pool must exist before RefillCells, which asks the source for cells at once. The lambda
    // keeps the parsed template for cells that are made later.
    pool_.emplace(Find("View"), [this, source = Template::Parse(cell, "Cell")]() -> SceneObject& {
      return ++made_, source->Instantiate(Testing::AtRoot());
    });
    auto& view = Find<RecyclingScrollView>("View");
    view.SetSource(*this);
    view.SetTotalCount(count);
    view.RefillCells();
    return view;
  }

  static std::vector<int> Shown() {
    std::vector<int> indexes;
    // Relies on ProvideData having named each cell. It reads the children in order, so a cell out
    // of order or a returned one left in the content would fail the comparison.
    for (const SceneObject* cell : Find<ScrollView>("View").Content().Children()) indexes.push_back(std::stoi(cell->Name()));
    return indexes;
  }

  SceneObject& GetObject(int) override { return pool_->Take(); }
  void ProvideData(SceneObject& cell, int index) override {
    cell.SetName(std::to_string(index));
    // A reused cell still has the length of its former entry, so the length is set at each
    // filling.
    if (lengthOf_) cell.SetHeight(lengthOf_(index));
  }
  void ReturnObject(SceneObject& cell) override { pool_->Return(cell); }

  // Empty until FillIn has shown the view that the pool is made with.
  std::optional<ObjectPool> pool_;
  int made_ = 0;
  /// How long a cell makes itself for its entry, if it does.
  std::function<float(int)> lengthOf_;
};

TEST_F(RecyclingTest, OnlyTheCellsInSightExistAndARefreshKeepsThePosition) {
  RecyclingScrollView& view = Fill("gap='10'", "<Object height='90'/>", 10000);
  EXPECT_THAT(Shown(), ElementsAre(0, 1, 2));
  EXPECT_EQ(view.CellAt(1)->Size(), (Vector2{400, 90}));
  view.SetNormalizedPosition({0, 0});
  // The content is 10000 * 100 - 10 = 999990 long, so the last offset is 999740, within cell 9997,
  // which starts at 999700.
  EXPECT_THAT(Shown(), ElementsAre(9997, 9998, 9999));

  view.RefillCells(50);
  view.SetTotalCount(60);
  view.RefreshCells();
  EXPECT_THAT(Shown(), ElementsAre(50, 51, 52));
  // Four cells are 390 long, so the position falls back to 390 - 250 = 140, which lies in cell 1.
  view.SetTotalCount(4);
  view.RefreshCells();
  EXPECT_THAT(Shown(), ElementsAre(1, 2, 3));
  view.SetTotalCount(0);
  view.RefreshCells();
  EXPECT_THAT(Shown(), IsEmpty());
  // Three cells served all the positions above, as each was returned before it was needed again.
  EXPECT_EQ(made_, 3);
}

TEST_F(RecyclingTest, EachCellCanTakeTheLengthOfItsEntryAlsoWhenItIsReused) {
  // Must be set before Fill, which already provides the first cells.
  lengthOf_ = [](int index) { return index % 2 == 0 ? 50.0F : 150.0F; };
  // Starts 0, 60, 220, 280, 440 and 500; 650 long.
  RecyclingScrollView& view = Fill("gap='10' sizeEachCell='true'", "<Object height='90'/>", 6);
  const auto top = [&view](int index) { return ScreenRect(*view.CellAt(index)).Max().y; };
  EXPECT_THAT(Shown(), ElementsAre(0, 1, 2));
  EXPECT_EQ(view.CellAt(1)->Size(), (Vector2{400, 150}));
  EXPECT_EQ(top(0) - top(2), 220);
  view.SetNormalizedPosition({0, 0});
  // 650 - 250 = 400, which lies in cell 3, from 280 to 430.
  EXPECT_EQ(view.Offset().y, 400);
  EXPECT_THAT(Shown(), ElementsAre(3, 4, 5));
  EXPECT_EQ(top(3) - top(5), 220);

  view.RefillCells(2);
  EXPECT_EQ(view.Offset().y, 220);
  view.SetNormalizedPosition({0, 1});
  EXPECT_THAT(Shown(), ElementsAre(0, 1, 2));
  EXPECT_EQ(view.CellAt(0)->Size().y, 50);
  EXPECT_EQ(view.CellAt(1)->Size().y, 150);
  EXPECT_LE(made_, 4);
}

TEST_F(RecyclingTest, AListWithAHeightLimitIsAsTallAsItsCellsAndFollowsTheirCount) {
  RecyclingScrollView& view = FillIn(
      "<Column anchor='center' width='400'><RecyclingScrollView name='View' maxHeight='250' gap='10' padding='5'/></Column>",
      "<Object height='90'/>", 1);
  Step();
  EXPECT_FLOAT_EQ(view.Object().Size().y, 100);
  // Paddings and cells of 90 with gaps of 10, up to the limit.
  const std::tuple<int, float, std::vector<int>> cases[] = {
      {3, 250, {0, 1, 2}}, {0, 10, {}}, {2, 200, {0, 1}}, {9, 250, {0, 1, 2}}};
  for (const auto& [count, height, shown] : cases) {
    view.SetTotalCount(count);
    view.RefreshCells();
    Step();
    EXPECT_FLOAT_EQ(view.Object().Size().y, height) << count;
    // A cell with its gap takes 100, and the paddings of 10 make up for the gap that the last cell
    // lacks. So 9 cells are 900 long and leave 900 - 250 = 650 to scroll, while an empty list has
    // its 10 of padding and nothing to scroll.
    EXPECT_FLOAT_EQ(view.MaxOffset().y, std::max(static_cast<float>(count) * 100 - height, 0.0F)) << count;
    EXPECT_EQ(Shown(), shown) << count;
  }
}

TEST_F(RecyclingTest, AnEndlessListRunsBackPastZero) {
  Fill("axis='horizontal'", "<Object width='200'/>", RecyclingScrollView::Endless);
  // Pulling 300 to the right brings -300 to 100 into view, and cell -2 covers -400 to -200.
  Swipe({30, 0}, 10);
  EXPECT_THAT(Shown(), ElementsAre(-2, -1, 0));
}

TEST_F(RecyclingTest, AGridTakesAsManyColumnsAsFitAlsoAfterAResize) {
  RecyclingScrollView& view = Fill("perLine='0' gap='10'", "<Object size='120'/>", 100);
  // Three columns take 3 * 120 + 2 * 10 = 380 of 400, and two rows take exactly 250, so a third
  // row is out of sight.
  EXPECT_THAT(Shown(), ElementsAre(0, 1, 2, 3, 4, 5));
  view.Object().SetWidth(260);
  Step();
  EXPECT_THAT(Shown(), ElementsAre(0, 1, 2, 3));
  // Two columns take 250 of 260, and the spare 10 is split evenly, 5 on each side.
  EXPECT_EQ(ScreenRect(*view.CellAt(2)).Min() - ScreenRect(view.Object()).Min(), (Vector2{5, 0}));
}

}  // namespace
}  // namespace Vorlan::Engine
