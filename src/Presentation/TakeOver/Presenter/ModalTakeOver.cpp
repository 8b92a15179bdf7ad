/*
 * Drives both sides of an account move as chains of service callbacks. One side fetches a password
 * and shows it with the user id; the other takes a typed pair, checks it and then runs the move.
 * Requests run under the shared attempt_, which each side's first request renews and the result
 * modal clears. Errors and success end in that same modal, and closing it loads the splash scene.
 */
#include "Presentation/TakeOver/Presenter/ModalTakeOver.h"

#include "Domain/Modal/Model/ErrorParameters.h"
#include "Engine/Input/Clipboard.h"
#include "Presentation/TakeOver/View/TakeOverModals.h"

namespace Vorlan::Presentation::TakeOver::Presenter {

using namespace Domain::TakeOver::Model;

void ModalTakeOver::ShowTakeOverCheck() {
  service_.GetPassword(attempt_.Renew(), [this](const std::string& password) { ShowPassword(password); }, ErrorReport());
}

void ModalTakeOver::ShowPassword(const std::string& password) {
  const auto parameters = std::make_shared<ModalTakeOverCheckParameters>(user_.UserID(), password);
  auto* modal = dynamic_cast<View::ModalTakeOverCheck*>(modals_.Open(parameters));
  if (!modal) return;
  modal->OnClickCopy().Subscribe(lifetime_, [this, modal](const TakeOverModel& pair) {
    clipboard_.SetText("ユーザーID:" + pair.UserId + "\nパスワード:" + pair.Password);
    popups_.Show(modal->Object(), "ユーザーIDとパスワードを\nコピーしました");
  });
}

void ModalTakeOver::ShowTakeOverInput() {
  auto* modal = dynamic_cast<View::ModalTakeOverInput*>(modals_.Open(std::make_shared<ModalTakeOverInputParameters>()));
  if (modal) modal->OnClickOk().Subscribe(lifetime_, [this](const TakeOverModel& pair) { TakeOver(pair); });
}

void ModalTakeOver::TakeOver(const TakeOverModel& pair) {
  // Success uses the error modal on purpose of its effects: it ends the attempt and leads back to
  // the splash.
  const auto onMoved = [this] { ShowErrorModal("引き継ぎが完了しました\nタイトルに戻ります", "引き継ぎ完了"); };
  // The move goes on under the attempt that the check renewed, so clearing attempt_ ends both
  // steps together. The pair is copied because this runs after TakeOver has returned.
  const auto onAllowed = [this, pair, onMoved] { service_.RunTakeOver(attempt_, pair, onMoved, ErrorReport()); };
  service_.CheckTakeOver(attempt_.Renew(), pair, onAllowed, ErrorReport());
}

Completion<std::string> ModalTakeOver::ErrorReport() {
  return [this](const std::string& message) { ShowErrorModal(message, "エラー"); };
}

void ModalTakeOver::ShowErrorModal(const std::string& message, const std::string& title) {
  attempt_.Clear();
  auto* modal = modals_.Open(std::make_shared<Domain::Modal::Model::ErrorMessageParameters>(title, message));
  if (!modal) return;
  modal->OnClosed().Subscribe(lifetime_, [this] {
    scenes_.LoadScene(App::Scene::Splash);
    openModals_.Clear();
  });
}

}  // namespace Vorlan::Presentation::TakeOver::Presenter
