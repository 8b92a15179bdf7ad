#pragma once

#include "Domain/TakeOver/Model/TakeOverModel.h"
#include "Engine/Ui/InputField.h"
#include "Engine/Ui/Label.h"
#include "Presentation/Modal/View/ModalBase.h"

namespace Vorlan::Presentation::TakeOver::View {

using Domain::TakeOver::Model::TakeOverModel;

/// Shows the user id and the password to take to the new device.
class ModalTakeOverCheck final : public Modal::View::ModalView<Domain::TakeOver::Model::ModalTakeOverCheckParameters> {
 public:
  [[nodiscard]] Stream<TakeOverModel> OnClickCopy() const;

 private:
  void OnInitialize(Domain::TakeOver::Model::ModalTakeOverCheckParameters& parameters) override;

  Engine::Ref<Engine::Label> userId_{this, "userId"};
  Engine::Ref<Engine::Label> password_{this, "password"};
  Engine::Ref<Engine::Button> copyButton_{this, "copyButton"};
};

/// Asks for the user id and the password. OK waits until both are filled in.
class ModalTakeOverInput final : public Modal::View::ModalView<Domain::TakeOver::Model::ModalTakeOverInputParameters> {
 public:
  [[nodiscard]] Stream<TakeOverModel> OnClickOk() const;

 private:
  void OnInitialize(Domain::TakeOver::Model::ModalTakeOverInputParameters& parameters) override;
  void UpdateOkButton();

  Engine::Ref<Engine::InputField> userId_{this, "userId"};
  Engine::Ref<Engine::InputField> password_{this, "password"};
  Engine::Ref<Engine::Button> okButton_{this, "okButton"};
};

}  // namespace Vorlan::Presentation::TakeOver::View
