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

/// A hidden sign keeps no count or percentage of the last download, and shows its caption and bar again with its next mode.
TEST_F(WaitingSign, HidingPutsAwayTheDownloadsPartsAndTheNextModeBringsBackTheBar) {
  Show(R"(<Include src="Prefabs/App/Connecting/Connecting" name="Sign"/>)");
  auto& sign = Find<Connecting>("Sign");
  const auto shown = [&](std::string_view part) { return Below(sign.Object(), part).ActiveSelf(); };
  sign.SetMode(false, false);
  sign.ShowCount(3, 10);
  sign.Show(10, 0.5F);
  ASSERT_TRUE(shown("Count") && shown("Percent"));
  sign.Hide();
  EXPECT_FALSE(shown("Count") || shown("Percent") || shown("Progress"));
  sign.Object().SetActive(true);
  sign.SetMode(true, false);
  EXPECT_TRUE(shown("Progress") && shown("Bar"));
  EXPECT_FALSE(shown("Count") || shown("Percent"));
}

}  // namespace
}  // namespace Vorlan::Presentation::Api::View
