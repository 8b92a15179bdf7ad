#include "Presentation/Api/View/Connecting.h"
#include "Support/Screen/UiTest.h"

namespace Vorlan::Presentation::Api::View {
namespace {

class WaitingSign : public Testing::UiTest {};

/// A failed request leaves the sign up under its notice until the notice is closed; the notice must hide it whole,
/// so that the player does not read "downloading" beside "no answer".
TEST_F(WaitingSign, EveryErrorNoticeCoversTheSignWhole) {
  for (const std::string_view notice : {"Prefabs/App/Modal/ModalErrorMessage", "Prefabs/App/Modal/ModalErrorRetryConfirm",
                                        "Prefabs/App/Modal/Maintenance/ModalMaintenance"}) {
    SCOPED_TRACE(notice);
    Show(fmt::format(R"(<Include src="Prefabs/App/Connecting/Connecting" name="Sign"/><Include src="{}" name="Notice"/>)",
                     notice));
    Find<Connecting>("Sign").SetMode(true, false);
    Step();
    const Rect plate = Engine::ScreenRect(Below(Find("Sign"), "Plate"));
    const Rect frame = Engine::ScreenRect(Below(Find("Notice"), "Window"));
    ASSERT_FALSE(plate.IsEmpty());
    EXPECT_EQ(plate.Intersection(frame), plate) << "the sign shows beside the notice";
  }
}

/// A download's bar follows the file under way and its track the files done, so that a full bar at 3 of 10 files reads as the
/// fourth file, not as the whole. A hidden sign keeps no count or percentage of the last download, and shows its caption and
/// bar again with its next mode.
TEST_F(WaitingSign, HidingPutsAwayTheDownloadsPartsAndTheNextModeBringsBackTheBar) {
  Show(R"(<Include src="Prefabs/App/Connecting/Connecting" name="Sign"/>)");
  auto& sign = Find<Connecting>("Sign");
  const auto shown = [&](std::string_view part) { return Below(sign.Object(), part).ActiveSelf(); };
  const auto fill = [&](std::string_view part) { return Below(sign.Object(), part).Require<Common::View::Gauge>().FillAmount(); };
  sign.SetMode(false, false);
  sign.ShowCount(3, 10);
  sign.Show(10, 1);
  ASSERT_TRUE(shown("Count") && shown("Percent") && shown("FilesBar"));
  EXPECT_EQ(TextBelow(sign.Object(), "Count"), "3 / 10");
  EXPECT_EQ(TextBelow(sign.Object(), "Percent"), "100.00%");
  EXPECT_FLOAT_EQ(fill("Bar"), 1);
  EXPECT_FLOAT_EQ(fill("FilesBar"), 0.3F);
  sign.Hide();
  EXPECT_FALSE(shown("Count") || shown("Percent") || shown("Progress") || shown("FilesBar"));
  sign.Object().SetActive(true);
  sign.SetMode(true, false);
  EXPECT_TRUE(shown("Progress") && shown("Bar"));
  EXPECT_FALSE(shown("Count") || shown("Percent") || shown("FilesBar"));
}

}  // namespace
}  // namespace Vorlan::Presentation::Api::View
