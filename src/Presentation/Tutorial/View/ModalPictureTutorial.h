#pragma once

#include "App/ScrollRect/ScrollSnapRect.h"
#include "Domain/Tutorial/System/Model/PictureTutorialParameters.h"
#include "Engine/Template/Template.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"
#include "Presentation/Common/View/Pager.h"
#include "Presentation/Modal/View/ModalBase.h"

namespace Vorlan::Presentation::Tutorial::View {

/// A lesson in pictures: one page a picture, each with its title and text, turned by a swipe or the arrows. It can be closed
/// once the last page has been seen.
class ModalPictureTutorial final : public Modal::View::ModalView<Domain::Tutorial::System::Model::PictureTutorialParameters> {
 public:
  /// The pictures of the pages beside the one on show are begun this many frames after it shows, at the size at which it shows
  /// its own: a page that slides in has its picture then, where its first frame would otherwise wait for it.
  static constexpr int ReadyBesideAfterFrames = 2;

 protected:
  void OnInitialize(Domain::Tutorial::System::Model::PictureTutorialParameters& parameters) override;

 private:
  void ShowPage(int index);
  void ReadyBeside(int index);

  Engine::Ref<Engine::Label> title_{this, "title"};
  Engine::Ref<Engine::Label> message_{this, "message"};
  Engine::Ref<App::ScrollRect::ScrollSnapRect> scrollSnapRect_{this, "scrollSnapRect"};
  Engine::Ref<Engine::SceneObject> contents_{this, "contents"};
  Engine::TemplateRef picture_{this, "picture"};
  Engine::Ref<Common::View::PagerGroup> pagerGroup_{this, "pagerGroup"};
  Engine::Ref<Engine::SceneObject> leftArrow_{this, "leftArrow"};
  Engine::Ref<Engine::SceneObject> rightArrow_{this, "rightArrow"};
  Engine::Ref<Engine::Button> leftButton_{this, "leftButton"};
  Engine::Ref<Engine::Button> rightButton_{this, "rightButton"};
  std::vector<Domain::Tutorial::System::Model::PictureTutorialParameters::Data> pages_;
  std::vector<Engine::Handle<Engine::Image>> pictures_;
  int shown_ = 0;
  Lifetime readying_;
};

}  // namespace Vorlan::Presentation::Tutorial::View
