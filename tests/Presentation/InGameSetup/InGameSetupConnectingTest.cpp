/*
 * Checks that download progress is drawn on one connecting screen, made on demand and reused until
 * it is destroyed. The fixture builds a camera, a canvas layer and the object under test on the
 * current stage. The tests push progress in, then judge the outcome from the scene tree, by
 * counting objects of the screen's name and reading their label texts.
 */
#include <gmock/gmock.h>

#include "App/FrontCamera.h"
#include "App/Modal/ModalSystem.h"
#include "Engine/Ui/Label.h"
#include "Presentation/InGameSetup/InGameSetupConnecting.h"
#include "Support/Screen/UiTest.h"

namespace Vorlan::Presentation::InGameSetup {
namespace {

class SetupConnecting : public Testing::UiTest {
 protected:
  static std::size_t Screens() {
    std::size_t count = 0;
    for (const auto& scene : Engine::Stage::Current().Scenes()) {
      for (Engine::SceneObject* root : scene->Roots()) {
        // The comparison adds 1 or 0, so a second screen in another scene or deeper in a tree
        // would raise the count.
        root->ForEach([&count](Engine::SceneObject& object) { count += object.Name() == InGameSetupConnecting::Name; });
      }
    }
    return count;
  }

  static std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const auto* label : Find("InGameSetupConnecting").GetComponentsInChildren<Engine::Label>())
      texts.push_back(label->Text());
    return texts;
  }

  // Declaration order matters: the layer takes the camera, and the screen takes the layer.
  App::FrontCamera& camera_ = App::FrontCamera::Create(Engine::Stage::Current());
  App::Modal::ModalCanvasLayer canvases_{camera_};
  InGameSetupConnecting connecting_{canvases_, Engine::Stage::Current()};

  void SetUp() override {
    canvases_.Initialize({{App::Modal::Layer::OverTransition, "Prefabs/App/ModalCanvas/ModalOverTransitionCanvas"}});
  }
};

TEST_F(SetupConnecting, CountsTheLoadsOnAScreenMadeAgainAfterItIsGone) {
  connecting_.UpdateDownloadProgress(3, 12, 0.25F);
  ASSERT_EQ(Screens(), 1U);
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"3 / 12", "25.00%"}));
  connecting_.UpdateDownloadProgress(12, 12, 1);
  EXPECT_EQ(Screens(), 1U);
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"12 / 12", "100.00%"}));

  connecting_.Destroy();
  Step();
  EXPECT_EQ(Screens(), 0U);
  connecting_.UpdateDownloadProgress(1, 12, 1.0F / 12);
  EXPECT_EQ(Screens(), 1U);
}

TEST_F(SetupConnecting, TakesUpTheScreenThatTheSceneShowsAndAScreenWithoutItsViewShowsNothing) {
  // This object has the right name but no view component; a count still at 1 proves that no second
  // screen was made beside it.
  Show(R"(<Object name="InGameSetupConnecting"/>)");
  connecting_.UpdateDownloadProgress(3, 12, 0.25F);
  EXPECT_EQ(Screens(), 1U);
}

}  // namespace
}  // namespace Vorlan::Presentation::InGameSetup
