#include "Presentation/Tutorial/View/ModalPictureTutorial.h"

#include "Core/FrameLoop.h"
#include "Presentation/Common/View/ContentImage.h"

namespace Vorlan::Presentation::Tutorial::View {

VORLAN_COMPONENT(ModalPictureTutorial);

void ModalPictureTutorial::OnInitialize(Domain::Tutorial::System::Model::PictureTutorialParameters& parameters) {
  pages_ = parameters.DataList;
  const int count = static_cast<int>(pages_.size());
  pagerGroup_->Initialize(count, 1);
  contents_->DestroyChildren();
  pictures_.clear();
  for (const auto& page : pages_) {
    auto& picture = picture_->Instantiate(*contents_);
    picture.SetActive(true);
    auto& image = picture.Require<Common::View::ContentImage>();
    pictures_.emplace_back(&image.GetImage());
    // A page's picture may come after the page beside it has shown.
    image.Load(Common::View::SpriteAddress::In("Sprites/Tutorial", page.ImagePath), {}, [this] { ReadyBeside(shown_); });
  }
  scrollSnapRect_->FinishSnapAction = [this](int horizontal, int) { ShowPage(horizontal); };
  scrollSnapRect_->SetStatus(count, 0, 0.2F);
  leftButton_->OnClick().Subscribe(GetLifetime(), [this] { scrollSnapRect_->ShowNextLeft(); });
  rightButton_->OnClick().Subscribe(GetLifetime(), [this] { scrollSnapRect_->ShowNextRight(); });
  if (close_) close_->Object().SetActive(count < 2);
  ShowPage(0);
}

void ModalPictureTutorial::ShowPage(int index) {
  if (index < 0 || index >= static_cast<int>(pages_.size())) return;
  shown_ = index;
  ReadyBeside(index);
  title_->SetText(pages_[index].Title);
  message_->SetText(pages_[index].Message);
  pagerGroup_->SetPage(index + 1);
  const bool hasLeft = !scrollSnapRect_->IsMostLeftContents();
  const bool hasRight = !scrollSnapRect_->IsMostRightContents();
  leftArrow_->SetActive(hasLeft);
  leftButton_->Object().SetActive(hasLeft);
  rightArrow_->SetActive(hasRight);
  rightButton_->Object().SetActive(hasRight);
  // Once the last page has been seen, the lesson may be closed, also from an earlier page.
  if (close_ && !close_->Object().ActiveSelf() && index + 1 >= static_cast<int>(pages_.size())) close_->Object().SetActive(true);
}

void ModalPictureTutorial::ReadyBeside(int index) {
  // The pages lie side by side, each as large as the next, and only the one on show is drawn: the others' pictures are begun
  // as the one on show would draw them, once it stands where it shows.
  readying_.Clear();
  Loop().After(ReadyBesideAfterFrames).Subscribe(readying_, [this, index] {
    Engine::Image* shown = pictures_[index].Get();
    if (!shown) return;
    for (const int beside : {index + 1, index - 1}) {
      if (beside < 0 || beside >= static_cast<int>(pictures_.size())) continue;
      const Engine::Image* picture = pictures_[beside].Get();
      if (picture && picture->GetSprite()) shown->Prefetch(picture->GetSprite());
    }
  });
}

}  // namespace Vorlan::Presentation::Tutorial::View
