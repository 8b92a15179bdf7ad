#include "Installation/Frame/MenuFramesFixture.h"
#include "Support/Screen/Sight.h"

namespace Vorlan::Testing {
namespace {

using ItemListTest = MenuFramesTest;

// The item list's sub-skill tab shows the marks of the sub-skills' ranks and their emblems, which the frame of a tap on the tab
// would otherwise begin and wait for. The tab is filled and its pixels made behind the first tab, as the list opens.
TEST_F(ItemListTest, TheSubSkillTabIsMadeWhileTheFirstTabShows) {
  OpenHome();
  drawn_.Tap("OptionButton");
  drawn_.Wait("ModalOption");
  drawn_.Tap("OptionButton_Item");
  drawn_.Wait("ModalItemList");
  drawn_.StepSeconds(1);
  Engine::RasterJobs::WaitUntilIdle();
  robot_.Tap("SubSkillTab");
  ExpectNoFrameHeld(10, "the sub-skill tab");
  EXPECT_FALSE(Sight::FindAll("RankIcon").empty());
}

}  // namespace
}  // namespace Vorlan::Testing
