#include <algorithm>

#include "Engine/Scene/Stage.h"
#include "Installation/Frame/MenuFramesFixture.h"
#include "Presentation/Unit/View/UnitList.h"
#include "Support/Screen/Pictures.h"

namespace Vorlan::Testing {
namespace {

using Presentation::Unit::View::UnitListCell;

/// A veteran at the team menu, with a slot of the current team emptied.
class UnitListTest : public MenuFramesTest {
 protected:
  /// Notes, for each frame from the one that makes the list's cells, the rasters that rehearsals ahead made on the spot.
  void OpenTeams() {
    OpenHome();
    drawn_.Tap("GlobalMenuButton_Unit");
    drawn_.Tap("GlobalMenuButton_Team");
    // The menu is read aside, so the frame that makes the cells is waited for; its readying takes a dozen frames at most.
    constexpr std::size_t ReadyingFrames = 30;
    std::uint64_t before = Testing::Pictures::MadeAhead();
    ASSERT_TRUE(drawn_.StepUntil([&] {
      Engine::RasterJobs::WaitUntilIdle();
      const std::uint64_t made = Testing::Pictures::MadeAhead();
      if (!Cells().empty()) madeAhead_.push_back(made - before);
      before = made;
      return madeAhead_.size() >= ReadyingFrames;
    })) << "the list's cells were never made";
    drawn_.Wait("TeamUnitIconEmpty");
    drawn_.StepSeconds(1);
  }

  /// The list's cells, hidden or not.
  static std::vector<UnitListCell*> Cells() {
    Engine::SceneObject* list = Engine::Stage::Current().Find("UnitList");
    Engine::SceneObject* panel = list ? list->Find("UnitListPanel") : nullptr;
    if (!panel) return {};
    return panel->GetComponentsInChildren<UnitListCell>(Engine::Inactive::Include);
  }

  std::vector<std::uint64_t> madeAhead_;
};

// An empty slot's tap opens the list of all units, whose cells it would otherwise make in the frame that opens it. They are made,
// and their labels and pictures begun a part a frame, while the team shows, and the tap shows them as they are, in frames that
// wait for nothing; a slot with a unit lists that unit first, to take it out, and makes its own.
TEST_F(UnitListTest, TheCellsOfAnEmptySlotsListAreMadeWhileTheTeamShows) {
  OpenTeams();
  const std::vector<UnitListCell*> readied = Cells();
  ASSERT_FALSE(readied.empty()) << "no cells were made ahead";
  std::uint64_t madeAhead = 0;
  for (const std::uint64_t made : madeAhead_) madeAhead += made;
  ASSERT_GT(madeAhead, 0U) << "The list's readying made none of its labels.";
  EXPECT_LT(std::ranges::max(madeAhead_), madeAhead) << "One frame made all the labels of the list being readied.";
  Engine::RasterJobs::WaitUntilIdle();
  const std::uint64_t made = Testing::Pictures::MadeByFrames();
  robot_.Tap("TeamUnitIconEmpty");
  ExpectNoFrameHeld(10, "the unit list");
  EXPECT_EQ(Testing::Pictures::MadeByFrames(), made) << "The list's frames made its labels or pictures.";
  drawn_.Wait("UnitListPanel");
  EXPECT_EQ(Cells(), readied);

  drawn_.Tap("UnitListCloseButton");
  drawn_.WaitGone("UnitListPanel");
  drawn_.Tap("TeamUnitIcon1015001201");
  drawn_.Wait("UnitListCellRemove");
  const std::vector<UnitListCell*> cells = Cells();
  ASSERT_FALSE(cells.empty());
  ASSERT_TRUE(cells.front()->Unit());
  EXPECT_EQ(cells.front()->Unit()->Profile().UnitID, 1015001201);
  EXPECT_EQ(cells.size(), readied.size());
}

}  // namespace
}  // namespace Vorlan::Testing
