/*
 * Fills the modals for a failed request and for maintenance from their parameters. Text is set
 * once on initialization, and the retry modal's buttons report the player's choice back through
 * the parameters object, which the code waiting for an answer shares.
 */
#include "Core/Text.h"
#include "Domain/Modal/Model/ErrorParameters.h"
#include "Presentation/Modal/View/ModalBase.h"

namespace Vorlan::Presentation::Api::View {
namespace {

using namespace Domain::Modal::Model;
using namespace Engine;
using Modal::View::ModalView;

/// An error's title and message.
class ModalErrorMessage final : public ModalView<ErrorMessageParameters> {
  void OnInitialize(ErrorMessageParameters& parameters) override {
    title_->SetText(parameters.Title);
    // Turns escape sequences in the message into the characters they stand for before it is shown.
    message_->SetText(Text::Unescape(parameters.Message));
  }

  // A touch beside the modal counts as a press of its close button.
  void OnTouchOutArea() override { OnTouchCloseButton(); }

  Ref<Label> title_{this, "title"};
  Ref<Label> message_{this, "message"};
};

/// Asks whether to send a failed request again.
class ModalErrorRetryConfirm final : public ModalView<ErrorRetryConfirmParameters> {
  void OnInitialize(ErrorRetryConfirmParameters& parameters) override {
    title_->SetText(parameters.Title);
    message_->SetText(parameters.Message);
    // Both handlers hold the parameters by reference, so these must live as long as the
    // subscriptions do.
    cancelButton_->OnClick().Subscribe(lifetime_, [this, &parameters] {
      parameters.Cancel();
      // Giving up clears all modals, this one too.
      if (IsActiveAndEnabled()) Close();
    });
    confirmButton_->OnClick().Subscribe(lifetime_, [this, &parameters] {
      // Reports the choice to the parameters first and then finishes the modal itself. The
      // unqualified Confirm is the modal's own method, not the one on the parameters.
      parameters.Confirm();
      Confirm();
    });
  }

  Ref<Label> title_{this, "title"};
  Ref<Label> message_{this, "message"};
  Ref<Button> cancelButton_{this, "cancelButton"};
  Ref<Button> confirmButton_{this, "confirmButton"};
};

/// Says what is under maintenance, and the server's text on how long.
class ModalMaintenance final : public ModalView<MaintenanceParameters> {
  static constexpr std::string_view MaintenanceText = "ただいまメンテナンス中です";

  void OnInitialize(MaintenanceParameters& parameters) override {
    const MaintenancePlace place = parameters.MaintanancePlace;
    // For a single place, the particle "は" links its name to the sentence as the topic. For All it
    // is left out, and the sentence follows directly on whatever GetName returns.
    context_->SetText(fmt::format("{}{}{}", GetName(place), place == MaintenancePlace::All ? "" : "は", MaintenanceText));
    period_->SetText(parameters.Message);
  }

  Ref<Label> context_{this, "context"};
  Ref<Label> period_{this, "period"};
};

}  // namespace

VORLAN_COMPONENT(ModalErrorMessage);
VORLAN_COMPONENT(ModalErrorRetryConfirm);
VORLAN_COMPONENT(ModalMaintenance);

}  // namespace Vorlan::Presentation::Api::View
