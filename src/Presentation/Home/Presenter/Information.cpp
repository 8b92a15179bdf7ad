/*
 * Opens the news page in a modal, for the header's news button or for another caller of Render. A
 * message from the page has its link followed, if it carries one, and then closes the modal.
 * Opening the page already counts as having seen the news: the header's badge goes out and the
 * notice's id is registered.
 */
#include "Presentation/Home/Presenter/Information.h"

#include "App/Modal/AbstractModal.h"

namespace Vorlan::Presentation::Home::Presenter {

using Domain::Home::Model::BadgeNotificationType;
using Domain::Menu::HomeMenu::Model::ModalInformationParameters;

ModalInformation::ModalInformation(App::Modal::IModalSystem& modals, Domain::Home::UseCase::IHeaderRender& header,
                                   Domain::AppLinker::UseCase::IAppLinker& links, Domain::User::Model::IUserNotice& notice,
                                   Domain::Home::UseCase::IHomeService& home,
                                   const Domain::Menu::HomeMenu::UseCase::IInformationService& pages,
                                   const Domain::User::Model::IUser& user, View::IHeaderObservable& headerButtons)
    : modals_(modals), header_(header), links_(links), notice_(notice), home_(home) {
  // The address and the user's ids are read at each click, not once at construction.
  headerButtons.OnClickNews().Subscribe(lifetime_, [this, &pages, &user] {
    Render(std::make_shared<ModalInformationParameters>(pages.GetUrl(), user.UserID(), user.UUID(), user.UUIDHash()));
  });
}

void ModalInformation::Render(std::shared_ptr<ModalInformationParameters> parameters) {
  App::Modal::AbstractModal* modal = modals_.Open(parameters);
  // Without a modal the badge stays lit and nothing is registered.
  if (!modal) return;
  // Following a link may take the modal away before the handler closes it, so the handler keeps a
  // handle and tests it instead of a bare pointer.
  Engine::Handle<App::Modal::AbstractModal> handle = modal;
  parameters->OnCallbackWebView.Subscribe(
      modal->GetLifetime(), lifetime_.Guard([this, handle](const Domain::AppLinker::Model::WebViewCallbackResponse& message) {
        if (const auto link = message.TranslationAppLinker()) links_.Do(*link);
        if (auto* open = handle.Get()) open->Close();
      }));
  modal->OnClosed().Subscribe(modal->GetLifetime(), [parameters] { parameters->Close(); });
  header_.SetActiveBadgeNotification(BadgeNotificationType::Notice, false, 0);
  if (const auto* badge = home_.GetBadgeNotification(BadgeNotificationType::Notice)) {
    // The store saves only a change, so opening the same news twice writes once.
    if (!notice_.IsRegisteredUserNewNotice(badge->Id)) notice_.RegisterUserNewNotice(badge->Id);
  }
}

}  // namespace Vorlan::Presentation::Home::Presenter
