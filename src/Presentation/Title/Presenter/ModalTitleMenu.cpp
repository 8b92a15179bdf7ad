/*
 * Opens the title's menu and sends each tapped entry on its way: to a web page, the browser, the
 * take-over input or a question. Deleting the user data and clearing the cache start only from a
 * confirmed question. The constructor listens for the end of a deletion, whichever way it was
 * begun, and then resets the next scene and blanks the shown user ID. The subscriptions are made
 * with lifetime_.
 */
#include "Presentation/Title/Presenter/ModalTitleMenu.h"

#include "App/Extensions/CustomUrlOpener.h"
#include "Config/Global.h"
#include "Presentation/Title/View/TitleModals.h"

namespace Vorlan::Presentation::Title::Presenter {

using namespace Domain::Common::Model;

ModalTitleMenu::ModalTitleMenu(const Entries& entries, const ITitleMenuButtonObservable& button, IUserIdRenderable& userIdView,
                               const Domain::User::Model::IUser& user, App::Modal::IModalSystem& modals,
                               Domain::Common::UseCase::IConfirmMessageRenderable& questions,
                               Domain::WebView::UseCase::IWebViewRenderable& webView, const App::GameStrings::IGameStrings& texts,
                               App::Sound::ISoundPlayer& sound, const Config::Global& settings, Engine::Browser& browser)
    : entries_(entries),
      button_(button),
      user_(user),
      modals_(modals),
      questions_(questions),
      webView_(webView),
      texts_(texts),
      sound_(sound),
      settings_(settings),
      browser_(browser) {
  // userIdView is not kept as a member; the handler holds it by reference, so the view has to live
  // as long as this subscription.
  entries_.userDataDelete.OnUserDataDeleteCompleted().Subscribe(lifetime_, [this, &userIdView] {
    entries_.nextScene.Reset();
    userIdView.Render("");
  });
}

void ModalTitleMenu::Render() {
  const auto parameters = std::make_shared<Domain::Title::Model::ModalTitleMenuParameters>();
  // The cast gives null when no modal was opened or when it is of another type, and then no taps
  // are listened to.
  auto* modal = dynamic_cast<View::ModalTitleMenu*>(modals_.Open(parameters));
  if (modal) modal->OnTapped().Subscribe(lifetime_, [this](TitleMenuType entry) { Choose(entry); });
}

void ModalTitleMenu::Choose(TitleMenuType entry) {
  switch (entry) {
    case TitleMenuType::TermsOfService:
      return ShowPage("利用規約", entry);
    case TitleMenuType::PrivacyPolicy:
      return ShowPage("プライバシーポリシー", entry);
    case TitleMenuType::Contact:
      return Contact();
    case TitleMenuType::TakeOver:
      return entries_.takeOver.ShowTakeOverInput();
    case TitleMenuType::Delete:
      return AskToDeleteUserData();
    case TitleMenuType::ClearCache:
      return AskToClearCache();
  }
}

void ModalTitleMenu::Contact() {
  // The message is the fallback for when Open returns false. It gets the InquiryUrl setting and
  // the user ID separately, while the browser gets the one address that InquiryURL builds from the
  // ID.
  if (App::Extensions::CustomUrlOpener::Open(browser_, settings_.InquiryURL(user_.UserID()))) return;
  modals_.Open(MakeContactWithoutBrowserMessage(settings_.Settings().InquiryUrl, user_.UserID()));
}

void ModalTitleMenu::ShowPage(const std::string& title, TitleMenuType entry) {
  webView_.Render(std::make_shared<Domain::Modal::Model::WebViewParameters>(title, entries_.pages.GetUrl(entry), user_.UserID(),
                                                                            user_.UUID(), user_.UUIDHash()));
}

void ModalTitleMenu::AskToDeleteUserData() {
  // The second question is opened by the confirmation of the first, so Do runs after two
  // confirmations; without either of them nothing is deleted.
  AskToDelete(Text::UserDataDeleteTitle, Text::UserDataDeleteMessage, [this] {
    AskToDelete(Text::UserDataDeleteConfirmTitle, Text::UserDataDeleteConfirmMessage, [this] { entries_.userDataDelete.Do(); });
  });
}

void ModalTitleMenu::AskToDelete(Text title, Text message, std::function<void()> onConfirmed) {
  const auto question =
      std::make_shared<ConfirmMessageParameters>(texts_.GetString(title), texts_.GetString(message), "データ削除", "キャンセル");
  // The handler is attached before the question is shown, so even an immediate answer finds it.
  question->OnConfirmed().Subscribe(lifetime_, std::move(onConfirmed));
  questions_.Render(question);
}

void ModalTitleMenu::AskToClearCache() {
  const auto question = std::make_shared<CacheClearParameters>();
  question->OnConfirmed().Subscribe(lifetime_, [this] {
    // The next scene is reset before the clearing starts, whereas a deletion resets it on
    // completion. The callback ignores its flag, so the title music starts again whatever the
    // result.
    entries_.nextScene.Reset();
    entries_.cacheClear.ClearCache(lifetime_, [this](bool) { sound_.PlayBgmWithId(App::Sound::Bgm::Title); });
  });
  modals_.Open(question);
}

}  // namespace Vorlan::Presentation::Title::Presenter
