#include "Domain/Tutorial/System/UseCase/TutorialPorts.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Ui/Canvas.h"
#include "Installation/Frame/MenuFramesFixture.h"

namespace Vorlan::Testing {
namespace {

using PictureLessonTest = MenuFramesTest;
using Domain::Tutorial::System::Model::PictureTutorialParameters;

// Only the page on show is drawn, and a page that slides in at a tap on the arrow would keep its first frames waiting for its
// picture, which it would make then. The pictures of the pages beside the one on show are made while it shows.
TEST_F(PictureLessonTest, APageThatSlidesInHasItsPictureMadeWhileThePageBeforeShows) {
  OpenHome();
  drawn_.StepSeconds(1);
  Get<Domain::Tutorial::System::UseCase::IPictureTutorialRenderable>().Render(
      std::make_shared<PictureTutorialParameters>(std::vector<PictureTutorialParameters::Data>{
          {"召喚", "一", "usage_modal_4_1"}, {"召喚", "二", "usage_modal_4_2"}, {"召喚", "三", "usage_modal_4_3"}}));
  drawn_.Wait("ModalPictureTutorial");
  for (const char* page : {"the second page", "the third page"}) {
    drawn_.StepSeconds(1);
    robot_.Tap("RightArrow/RightButton");
    ExpectNoFrameHeld(20, page);
  }
}

// The arrow of the first page's left and of the last page's right is off, and the picture stays where it was, in the middle of
// the window.
TEST_F(PictureLessonTest, ThePictureKeepsItsPlaceInTheMiddleOfTheWindowOnEveryPage) {
  OpenHome();
  Get<Domain::Tutorial::System::UseCase::IPictureTutorialRenderable>().Render(
      std::make_shared<PictureTutorialParameters>(std::vector<PictureTutorialParameters::Data>{
          {"召喚", "一", "usage_modal_4_1"}, {"召喚", "二", "usage_modal_4_2"}, {"召喚", "三", "usage_modal_4_3"}}));
  drawn_.Wait("ModalPictureTutorial");
  drawn_.StepSeconds(1);
  const auto centre = [](std::string_view path) {
    return Engine::ScreenRect(*Engine::Handle(Engine::Stage::Current().Find(path))).Center();
  };
  const auto window = centre("ModalPictureTutorial/Window");
  for (int page = 1;; ++page) {
    EXPECT_NEAR(centre("PictureFrame").x, window.x, 1) << "page " << page;
    if (page == 3) break;
    robot_.Tap("RightArrow/RightButton");
    drawn_.StepSeconds(1);
  }
}

}  // namespace
}  // namespace Vorlan::Testing
