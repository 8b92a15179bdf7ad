/*
 * Turns taps and entered text in the option menu and its neighbouring modals into streams, and
 * poses the settings controls from the values given. ModalOption merges its entries' streams, each
 * of which maps a click to the entry's own type. The serial code and payment modals store a
 * pointer to their parameters in OnInitialize, and OnClosed reads through it, so it must not be
 * called earlier.
 */
#include "Presentation/Home/View/ModalOption.h"

#include "Engine/Scene/SceneObject.h"

namespace Vorlan::Presentation::Home::View {

Stream<OptionButtonType> OptionButton::OnTapped() const {
  return Object().Require<Engine::Button>().OnClick().Select([this]() -> OptionButtonType { return type_; });
}

void ModalOption::SetActiveButton(OptionButtonType type, bool isActive) {
  for (OptionButton& button : buttons_) {
    if (button.Type() != type) continue;
    button.Object().SetActive(isActive);
    return;
  }
}

Stream<OptionButtonType> ModalOption::OnClick() const {
  std::vector<Stream<OptionButtonType>> taps;
  // Hidden entries are merged too, so a later SetActiveButton needs no new subscription.
  for (const OptionButton& button : buttons_) taps.push_back(button.OnTapped());
  return Stream<OptionButtonType>::Merge(std::move(taps));
}

void ModalSerialCode::OnInitialize(Domain::Menu::HomeMenu::Model::ModalSerialCodeParameters& parameters) {
  parameters_ = &parameters;
  sendButton_->SetInteractable(false);
}

void ModalSerialCode::OnStart() {
  ModalBase::OnStart();
  // The text is read at the click, not at the submit.
  sendButton_->OnClick().Subscribe(lifetime_, [this] { send_.OnNext(serialCodeInputField_->Text()); });
  // Only a submitted code may be sent: a text typed but not submitted leaves the button as it was.
  serialCodeInputField_->OnSubmit().Subscribe(lifetime_, [this](const std::string& text) {
    if (text.empty()) serialCodeInputField_->SetTextWithoutNotify(EmptyText);
    // Follows the submitted text, not the field: after an empty submit the field holds the hint,
    // yet the button is still disabled.
    sendButton_->SetInteractable(!text.empty());
  });
}

void ModalAppPay::OnInitialize(Domain::Menu::HomeMenu::Model::ModalAppPayParameters& parameters) {
  parameters_ = &parameters;
  appId_->SetText(parameters.UserAppPayId);
}

Stream<std::string> ModalAppPay::OnCopy() const {
  // Read back from the label at the tap, so the copy matches what is shown.
  return copyButton_->OnClick().Select([this]() -> std::string { return appId_->Text(); });
}

void ModalSetting::Show(int bgmVolume, int seVolume, bool isEffect, bool isAllNotice, bool isStaminaNotice,
                        bool isAutoBattleNotice, bool isDailyNotice) {
  bgmSlider_->Initialize(bgmVolume);
  seSlider_->Initialize(seVolume);
  effectToggle_->Initialize(isEffect);
  allNoticeToggle_->Initialize(isAllNotice);
  staminaNoticeToggle_->Initialize(isStaminaNotice);
  autoBattleNoticeToggle_->Initialize(isAutoBattleNotice);
  dailyNoticeToggle_->Initialize(isDailyNotice);
  Object().SetActive(true);
}

VORLAN_COMPONENT(OptionButton);
VORLAN_COMPONENT(ModalOption);
VORLAN_COMPONENT(ModalSerialCode);
VORLAN_COMPONENT(ModalAppPay);
VORLAN_COMPONENT(ModalSetting);

}  // namespace Vorlan::Presentation::Home::View
