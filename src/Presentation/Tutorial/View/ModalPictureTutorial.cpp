#include "Presentation/Tutorial/View/ModalPictureTutorial.h"

#include "Presentation/Common/View/ContentImage.h"

namespace Vorlan::Presentation::Tutorial::View {

VORLAN_COMPONENT(ModalPictureTutorial);

void ModalPictureTutorial::OnInitialize(Domain::Tutorial::System::Model::PictureTutorialParameters& parameters) {
  pages_ = parameters.DataList;
  const int count = static_cast<int>(pages_.size());
  pagerGroup_->Initialize(count, 1);
  contents_->DestroyChildren();
  for (const auto& page : pages_) {
    auto& picture = picture_->Instantiate(*contents_);
    picture.SetActive(true);
    picture.Require<Common::View::ContentImage>().Load(Common::View::SpriteAddress::In("Sprites/Tutorial", page.ImagePath));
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

}  // namespace Vorlan::Presentation::Tutorial::View
