#include "App/Notification/AbstractNotification.h"
#include "Support/Screen/UiTest.h"

namespace Vorlan::Presentation::Notification::View {
namespace {

class Banners : public Testing::UiTest {};

/// A maintenance banner switched on before any warning, or with only the parameters that name its kind, has nothing to count
/// down and waits rather than read a clock that it lacks.
TEST_F(Banners, AMaintenanceBannerWithoutAWarningWaits) {
  Show(R"(<Include src="Prefabs/App/ModalCanvas/NotificationCanvas" name="Canvas"/>)");
  Engine::SceneObject& banner = Below(Find("Canvas"), "MaintenanceNotification");
  banner.SetActive(true);
  Step();
  banner.Require<App::Notification::AbstractNotification>().CreateDummyParameter();
  Step();
  EXPECT_TRUE(banner.ActiveSelf());
}

}  // namespace
}  // namespace Vorlan::Presentation::Notification::View
