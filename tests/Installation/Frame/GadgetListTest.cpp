#include "Installation/Frame/MenuFramesFixture.h"
#include "Support/Screen/Sight.h"

namespace Vorlan::Testing {
namespace {

using GadgetListTest = MenuFramesTest;

// The gadget menu fills its list once it has come in, with the gadgets' marks of rank and the locks of their empty slots, which
// the frame that first showed the cells would otherwise make. They are made behind the screen while the menu comes in.
TEST_F(GadgetListTest, TheListsFirstCellsAreMadeWhileTheMenuComesIn) {
  OpenHome();
  drawn_.Tap("GlobalMenuButton_Attachment");
  drawn_.Wait("GlobalMenuButton_AttachmentReinforce");
  drawn_.StepSeconds(1);
  robot_.Tap("GlobalMenuButton_AttachmentReinforce");
  ExpectNoFrameHeld(90, "the gadget list");
  EXPECT_FALSE(Sight::FindAll("GadgetItemCell").empty());
}

}  // namespace
}  // namespace Vorlan::Testing
