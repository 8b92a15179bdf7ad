/*
 * Shows one mission with its banner, its rewards and a button to the place where it can be done.
 * Opening the modal fills the view, then works out whether the link can be followed, and that
 * result decides which of the two buttons responds.
 */
#include "Presentation/Home/View/ModalMissionDetail.h"

#include "App/Context/Context.h"

namespace Vorlan::Presentation::Home::View {

namespace Model = Domain::Menu::HomeMenu::Model;

VORLAN_COMPONENT(ModalMissionDetail);

void ModalMissionDetail::OnStart() {
  ModalBase::OnStart();
  moveButton_->OnClick().Subscribe(lifetime_, [this] { move_.OnNext(shown_); });
  deactiveButton_->OnClick().Subscribe(lifetime_, [this] {
    // Explains a blocked link, but only if a reason was given and there is a callback to display
    // it.
    if (!status_.first && !status_.second.empty() && popupText_) popupText_(Object(), status_.second);
  });
}

void ModalMissionDetail::OnInitialize(Model::ModalMissionDetailParameters& parameters) {
  // Must come first, as it stores the banner whose link is checked next.
  Show(parameters.MissionText, parameters.Banner, parameters.Rewards);
  // No link, or one that cannot be followed now, leaves the button disabled.
  status_ = shown_.AppLinker && parameters.CheckTransition ? parameters.CheckTransition(*shown_.AppLinker)
                                                           : std::pair{false, std::string()};
  popupText_ = parameters.PopupText;
  moveButton_->SetInteractable(status_.first);
  deactiveButton_->Object().SetActive(!status_.first);
}

void ModalMissionDetail::Show(const std::string& missionText, const Model::Banner& banner,
                              const std::vector<Domain::Item::Model::Reward>& rewards) {
  shown_ = banner;
  contentText_->SetText(missionText);
  banner_->Object().SetActive(!banner.ImageName.empty());
  if (!banner.ImageName.empty()) banner_->Show(banner.ImageName);
  // The slots are fixed: with 4 slots and 2 rewards the last two are hidden, and rewards beyond
  // the slots are not shown.
  for (std::size_t i = 0; i < rewards_.size(); ++i) {
    const bool exists = i < rewards.size();
    rewards_[i].Object().SetActive(exists);
    if (exists) rewards_[i].Initialize(rewards[i]);
  }
}

}  // namespace Vorlan::Presentation::Home::View
