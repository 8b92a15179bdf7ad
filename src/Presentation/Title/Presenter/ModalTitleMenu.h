/*
 * Keeps the title's menu behind one presenter. OnTapedTitleMenu only reports the button, and its
 * subscriber decides whether to call Render, which opens the modal. From there each tapped entry
 * passes through Choose to the method or use case that serves it. The collaborators are held as
 * references, so they must outlive the presenter.
 */
#pragma once

#include "App/Modal/IModalSystem.h"
#include "Domain/Title/UseCase/DataErasers.h"
#include "Domain/Title/UseCase/NextScene.h"
#include "Domain/WebView/UseCase/WebViewPorts.h"
#include "Presentation/TakeOver/Presenter/ModalTakeOver.h"
#include "Presentation/Title/Presenter/TitlePorts.h"

namespace Vorlan::Engine {
// Declared only, which is enough for the references held here; a source file that calls into the
// class needs its full header.
class Browser;
}

namespace Vorlan::Config {
class Global;
}

namespace Vorlan::Presentation::Title::Presenter {

/// Opens the title's menu and carries out its six entries.
class ModalTitleMenu final : public Subscriber {
 public:
  /// The use cases behind the entries.
  struct Entries {
    const Domain::Title::UseCase::ITitleService& pages;
    TakeOver::Presenter::ModalTakeOver& takeOver;
    Domain::Title::UseCase::IUserDataDelete& userDataDelete;
    Domain::Title::UseCase::ICacheClear& cacheClear;
    Domain::Title::UseCase::INextScene& nextScene;
  };

  ModalTitleMenu(const Entries& entries, const ITitleMenuButtonObservable& button, IUserIdRenderable& userIdView,
                 const Domain::User::Model::IUser& user, App::Modal::IModalSystem& modals,
                 Domain::Common::UseCase::IConfirmMessageRenderable& questions,
                 Domain::WebView::UseCase::IWebViewRenderable& webView, const App::GameStrings::IGameStrings& texts,
                 App::Sound::ISoundPlayer& sound, const Config::Global& settings, Engine::Browser& browser);

  [[nodiscard]] Stream<> OnTapedTitleMenu() const { return button_.OnTapped(); }
  void Render();

 private:
  using TitleMenuType = Domain::Title::Model::TitleMenuType;
  using Text = App::GameStrings::GameStringKey;

  void Choose(TitleMenuType entry);
  /// The support page in the browser, or where it is when no browser opens.
  void Contact();
  // The entry selects the address, while the title is only the caption, so both must name the same
  // page.
  void ShowPage(const std::string& title, TitleMenuType entry);
  void AskToDeleteUserData();
  // Runs onConfirmed on a yes only; the handler may itself ask again, which is how the two-step
  // deletion is built.
  void AskToDelete(Text title, Text message, std::function<void()> onConfirmed);
  void AskToClearCache();

  // Copying the struct copies its references, so the caller's Entries may be a temporary but the
  // use cases in it may not.
  Entries entries_;
  const ITitleMenuButtonObservable& button_;
  const Domain::User::Model::IUser& user_;
  App::Modal::IModalSystem& modals_;
  Domain::Common::UseCase::IConfirmMessageRenderable& questions_;
  Domain::WebView::UseCase::IWebViewRenderable& webView_;
  const App::GameStrings::IGameStrings& texts_;
  App::Sound::ISoundPlayer& sound_;
  const Config::Global& settings_;
  Engine::Browser& browser_;
};
using IModalTitleMenuRenderable = ModalTitleMenu;

}  // namespace Vorlan::Presentation::Title::Presenter
