#include <gtest/gtest.h>

#include "Engine/Graphics/RasterJobs.h"
#include "Presentation/Common/View/ContentImage.h"
#include "Support/Samples/Content.h"
#include "Support/Screen/UiTest.h"

namespace Vorlan::Presentation::Common::View {
namespace {

class ContentImageTest : public Testing::UiTest {};

// A banner that arrives while its row is hidden, as a carousel's cells fill before the menu shows, is made before the row
// shows, so that the row's first frame does not wait for it.
TEST_F(ContentImageTest, APictureLoadedWhileHiddenIsMadeBeforeItShows) {
  Testing::MountPackedContent();
  Show(R"(<Object name="Row" size="600 200"><ContentImage name="Banner" anchor="fill"/></Object>)");
  host_.Show();
  Engine::RasterJobs::WaitUntilIdle();
  auto& row = Find("Row");
  auto& banner = Find<ContentImage>("Row/Banner");
  row.SetActive(false);
  banner.Load(SpriteAddress::In("Sprites/02_UI/005_Quest", "quest_bnr_main"));
  StepSeconds(0.5F);
  ASSERT_NE(banner.GetImage().GetSprite(), nullptr);
  Engine::RasterJobs::WaitUntilIdle();

  row.SetActive(true);
  Step();
  host_.Show();
  EXPECT_FALSE(host_.IsHoldingFrame()) << "The row's first frame waited for its banner.";
}

}  // namespace
}  // namespace Vorlan::Presentation::Common::View
