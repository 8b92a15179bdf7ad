/*
 * Modal windows for plain messages, for yes-or-no questions and for clearing the cache. Each fills
 * its widgets from its parameters in OnInitialize and answers through the base's close and confirm
 * calls. The question and cache windows keep hold of their parameters for later clicks, so these
 * must outlive the window's use of them.
 */
#include "Domain/Common/Model/MessageParameters.h"
#include "Presentation/Modal/View/ModalBase.h"

namespace Vorlan::Presentation::Common::View {
namespace {

using namespace Domain::Common::Model;
using namespace Engine;
using Modal::View::ModalView;

/// A message and the button that closes it.
template <class Parameters>
class MessageView final : public ModalView<Parameters> {
  void OnInitialize(Parameters& parameters) override {
    title_->SetText(parameters.Title);
    // The plain layout has no scroll area. Where there is one, exactly one of the two message
    // labels is in use, as chosen by IsScrollable.
    if (scrollArea_) scrollArea_->SetActive(parameters.IsScrollable);
    message_->SetActive(!parameters.IsScrollable);
    (parameters.IsScrollable ? *scrollMessage_ : *message_).SetText(parameters.Message);
    message_->SetFontSize(parameters.MessageFontSize);
    // The base depends on the template parameter, so its members are found only through this.
    this->close_->SetText(parameters.CancelButtonText);
    this->outArea_->SetInteractable(parameters.IsEnableOutAreaTouch);
  }

  void OnTouchOutArea() override { this->Close(); }

  Ref<Label> title_{this, "title"};
  Ref<Label> message_{this, "message"};
  OptionalRef<SceneObject> scrollArea_{this, "scrollArea"};
  OptionalRef<Label> scrollMessage_{this, "scrollMessage"};
};
using ModalClose = MessageView<CloseMessageParameters>;
using ModalCloseSmall = MessageView<CloseMessageSmallParameters>;

/// A question, to which a tap outside answers no.
class ModalConfirm final : public ModalView<ConfirmMessageParameters> {
  void OnInitialize(ConfirmMessageParameters& parameters) override {
    // Kept for the confirm and close handlers, which run after this method has returned.
    question_ = &parameters;
    title_->SetText(parameters.Title);
    message_->SetText(parameters.Message);
    // A size below 1, such as 0, keeps the font size of the layout.
    if (parameters.FontSize >= 1) message_->SetFontSize(static_cast<float>(parameters.FontSize));
    confirmButton_->SetText(parameters.OKButtonText);
    close_->SetText(parameters.CancelButtonText);
    confirmButton_->OnClick().Subscribe(lifetime_, [this] {
      // The question gets its answer before the window's own Confirm runs.
      question_->Confirm();
      Confirm();
    });
  }

  // Takes the same path as the close button, so the question is cancelled here too.
  void OnTouchOutArea() override { OnTouchCloseButton(); }

  void OnTouchCloseButton() override {
    // Null until OnInitialize has run; a close before that has no question to answer.
    if (question_) question_->Cancel();
    Close();
  }

  Ref<Label> title_{this, "title"};
  Ref<Label> message_{this, "message"};
  Ref<Button> confirmButton_{this, "confirmButton"};
  QuestionParameters* question_ = nullptr;
};

/// Asks whether to delete the downloaded data.
class ModalCacheClear final : public ModalView<CacheClearParameters> {
  void OnInitialize(CacheClearParameters& parameters) override {
    confirmButton_->OnClick().Subscribe(lifetime_, [this, &parameters] {
      parameters.Confirm();
      Confirm();
    });
  }

  // Just closes: unlike ModalConfirm, it gives the parameters no answer.
  void OnTouchOutArea() override { Close(); }

  Ref<Button> confirmButton_{this, "confirmButton"};
};

}  // namespace

VORLAN_COMPONENT(ModalClose);
VORLAN_COMPONENT(ModalCloseSmall);
VORLAN_COMPONENT(ModalConfirm);
VORLAN_COMPONENT(ModalCacheClear);

}  // namespace Vorlan::Presentation::Common::View
