/*
 * Checks that a picker cell's marks, its held unit and its taps follow the row it was given last,
 * then does the same for a selected slot and for cells inside a recycling list. Marks turns a
 * cell's visible parts into a five-letter string, so one comparison covers what must show and what
 * must not.
 */
#include <string>
#include <vector>

#include "Presentation/Unit/View/UnitList.h"
#include "Support/Samples/SampleUnits.h"
#include "Support/Screen/UiTest.h"

namespace Vorlan::Presentation::Unit::View {
namespace {

using Domain::Unit::Model::ListUnit;
using testing::ElementsAre;

/// The picker cells of the game's own widgets, reused in a recycling list as the list reuses them.
class PushUnitIconTest : public Testing::UiTest {
 protected:
  /// Of the cell's face, status, select mark, grey-out and remove mark: the letters of those in sight, in that order.
  [[nodiscard]] static std::string Marks(Engine::SceneObject& cell) {
    std::string marks;
    // A part counts only if it and all its parents are active; one that the cell lacks reads as
    // out of sight.
    const auto shown = [&cell](std::string_view path) {
      const Engine::SceneObject* part = cell.Find(path);
      return part && part->ActiveInHierarchy();
    };
    const auto* face = cell.GetComponentInChildren<Common::View::ContentImage>();
    // The face goes by its image's own visibility, not just by its object being active.
    marks += face && face->IsVisible() ? 'F' : '.';
    marks += shown("Status") ? 'S' : '.';
    marks += shown("Select") ? 'C' : '.';
    marks += shown("GrayOut") ? 'G' : '.';
    marks += shown("Remove") ? 'R' : '.';
    return marks;
  }

  Domain::Unit::Model::UnitPtr unit_ = Testing::MakeUnit({.id = 1015001201});
};

TEST_F(PushUnitIconTest, ACellShowsItsRowWhateverItShowedBefore) {
  Show(R"(<PushUnitIcon name="Pick"/>)");
  auto& cell = Find<PushUnitIcon>("Pick");
  const auto& taps = Record(cell.OnTap());
  struct Case {
    const char* row;
    ListUnit shown;
    const char* marks;
    bool hasUnit;
  };
  // The second value of a row is chosen, the third is remove. Remove wins over both the unit and
  // the choice: the cell still holds the unit but shows the remove mark alone. A chosen row
  // without a unit shows nothing.
  for (const Case& each : std::vector<Case>{
           {"chosen", {unit_, true, false}, "FSC..", true},
           {"not chosen", {unit_, false, false}, "FS...", true},
           {"remove, with a unit", {unit_, true, true}, "....R", true},
           {"empty, after a chosen one", {nullptr, true, false}, ".....", false},
       }) {
    SCOPED_TRACE(each.row);
    // Each case starts from a chosen unit, so a mark that the next call fails to clear turns up in
    // the letters.
    cell.Show({unit_, true, false});
    cell.Show(each.shown);
    Step();
    EXPECT_EQ(Marks(cell.Object()), each.marks);
    EXPECT_EQ(cell.GetUnit() != nullptr, each.hasUnit);
  }
  // The last case left the cell without a unit; its tap is still reported, carrying null.
  robot_.Tap("Pick");
  EXPECT_THAT(taps, ElementsAre(nullptr));

  cell.Show({unit_, false, false});
  cell.ShowSelect();
  EXPECT_EQ(Marks(cell.Object()), "FSC..");
  cell.HideSelect();
  EXPECT_EQ(Marks(cell.Object()), "FS...");
  robot_.Tap("Pick");
  EXPECT_THAT(taps, ElementsAre(nullptr, unit_));
}

TEST_F(PushUnitIconTest, ASelectedSlotShowsItsEmptyPlaceAndUnitIdZeroWithoutAUnit) {
  Show(R"(<SelectedPushUnitIcon name="Slot"/>)");
  auto& slot = Find<SelectedPushUnitIcon>("Slot");
  const auto emptyArea = [] { return Find("Slot").Find("EmptyArea")->ActiveInHierarchy(); };
  slot.SetSlotId(2);
  slot.Show({unit_, true, false});
  EXPECT_FALSE(emptyArea());
  EXPECT_EQ(slot.GetUnitId(), 1015001201);
  // An empty row clears the unit, so its id reads 0, while the slot id set earlier stays 2.
  slot.Show({});
  EXPECT_TRUE(emptyArea());
  EXPECT_EQ(slot.GetUnitId(), 0);
  EXPECT_EQ(slot.SlotId(), 2);
}

TEST_F(PushUnitIconTest, TheCellsFillARecyclingList) {
  Show(R"(<LoopScrollView name="List" size="600 200" axis="horizontal"/>)");
  auto& list = Find<App::ScrollRect::LoopScrollView>("List");
  list.SetUp(Engine::Template::Parse(R"(<PushUnitIcon/>)", "Cell"),
             std::vector<ListUnit>{{nullptr, false, true}, {unit_, true, false}, {nullptr, false, false}});
  Step();
  std::vector<std::string> marks;
  // The cells are expected in row order: remove, chosen, empty.
  for (PushUnitIcon* cell : Find("List").GetComponentsInChildren<PushUnitIcon>()) marks.push_back(Marks(cell->Object()));
  EXPECT_THAT(marks, ElementsAre("....R", "FSC..", "....."));
}

}  // namespace
}  // namespace Vorlan::Presentation::Unit::View
