/*
 * Two modals that pass a user id and password on as one TakeOverModel. The check modal shows a
 * pair it is given, and the input modal collects one.
 */
#include "Presentation/TakeOver/View/TakeOverModals.h"

namespace Vorlan::Presentation::TakeOver::View {

using namespace Domain::TakeOver::Model;

void ModalTakeOverCheck::OnInitialize(ModalTakeOverCheckParameters& parameters) {
  userId_->SetText(parameters.UserId);
  password_->SetText(parameters.Password);
}

Stream<TakeOverModel> ModalTakeOverCheck::OnClickCopy() const {
  // The pair is read from the labels at the click, so it is exactly what the player sees.
  return copyButton_->OnClick().Select([this] { return TakeOverModel{userId_->Text(), password_->Text()}; });
}

void ModalTakeOverInput::OnInitialize(ModalTakeOverInputParameters&) {
  Merge(userId_->OnValueChanged(), password_->OnValueChanged()).Subscribe(lifetime_, [this] { UpdateOkButton(); });
  // No change event has come yet, so the button's first state is set by hand.
  UpdateOkButton();
}

// Whitespace counts as filled in: only the length of each text is tested.
void ModalTakeOverInput::UpdateOkButton() { okButton_->SetInteractable(!userId_->Text().empty() && !password_->Text().empty()); }

Stream<TakeOverModel> ModalTakeOverInput::OnClickOk() const {
  return okButton_->OnClick().Select([this] { return TakeOverModel{userId_->Text(), password_->Text()}; });
}

VORLAN_COMPONENT(ModalTakeOverCheck);
VORLAN_COMPONENT(ModalTakeOverInput);

}  // namespace Vorlan::Presentation::TakeOver::View
