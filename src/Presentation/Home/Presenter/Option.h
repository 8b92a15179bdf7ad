/*
 * Declares the option menu's presenter and three of the modals behind its entries. ModalOption
 * reaches those modals through interfaces collected in Screens, so it does not depend on their
 * classes, though they are declared side by side. What one opening needs travels in the parameters
 * given to Render. The presenters hold references to services that others own, and these must
 * outlive them.
 */
#pragma once

#include "App/Modal/IModalSystem.h"
#include "App/SceneManager/ISceneSystem.h"
#include "App/Sound/ISoundPlayer.h"
#include "Domain/Apps/UseCase/CheckAppVersion.h"
#include "Domain/Common/UseCase/CommonModals.h"
#include "Domain/Home/UseCase/HomeShellPorts.h"
#include "Domain/Menu/HomeMenu/UseCase/OptionPorts.h"
#include "Domain/Profile/UseCase/ProfileUpdate.h"
#include "Domain/User/Model/UserPreferences.h"
#include "Domain/User/Model/UserProfile.h"
#include "Domain/WebView/UseCase/WebViewPorts.h"
#include "Engine/Scene/Handle.h"
#include "Presentation/Home/View/Header.h"
#include "Presentation/TakeOver/Presenter/ModalTakeOver.h"

namespace Vorlan::Config {
// Declaring the name is enough here, as the classes below hold just references; a source that
// calls into it needs the full header.
class Global;
}

namespace Vorlan::Engine {
// Likewise held by reference alone.
class Browser;
class Clipboard;
}  // namespace Vorlan::Engine

namespace Vorlan::Presentation::Home::Presenter {

/// Opens the option menu from the header and carries out its entries. It lives as long as the home scene.
class ModalOption final : public Domain::Menu::HomeMenu::UseCase::IModalOptionRenderable, public Subscriber {
 public:
  /// The screens that the entries open.
  struct Screens {
    Domain::Menu::HomeMenu::UseCase::IModalItemListRenderable& items;
    Domain::Menu::HomeMenu::UseCase::IModalSettingRenderable& settings;
    Domain::Profile::UseCase::IModalProfileRenderable& profile;
    Domain::Menu::HomeMenu::UseCase::IModalAppPayRenderable& appPay;
    Domain::Menu::HomeMenu::UseCase::IModalSerialCodeRenderable& serialCode;
    // Takes a question whose confirmation the presenter listens for, unlike the messages below,
    // which are shown and forgotten.
    Domain::Common::UseCase::IConfirmMessageRenderable& questions;
    Domain::Common::UseCase::ICloseMessageRenderable& messages;
    Domain::WebView::UseCase::IHomeWebViewRenderable& webView;
    // A concrete presenter, where the other members are interfaces.
    TakeOver::Presenter::ModalTakeOver& takeOver;
  };

  /// The rights notice of the game and its content.
  static constexpr const char* RightsNotice =
      "Vorlan\n\n"
      "ゲームの企画・プログラム・イラスト・音楽・シナリオは、すべて Vorlan 開発チームによるものです。\n\n"
      "文字は M PLUS 2 フォント（SIL Open Font License 1.1）を使っています。\n\n"
      "本アプリは SDL2、Pango、Cairo、librsvg、pugixml、litehtml、FFmpeg、libcurl、Boost、OpenSSL、ICU、fmt、spdlog"
      " ほか各オープンソースソフトウェアの利用許諾に従って使用しています。";

  // Subscribes to the header at once, so its option button works from construction on. The header
  // itself is not kept.
  ModalOption(const Screens& screens, App::Modal::IModalSystem& modals, App::SceneManager::ISceneSystem& scenes,
              const Domain::Menu::HomeMenu::UseCase::IOptionService& service, Domain::Home::UseCase::IMenuTransition& menus,
              const Domain::User::Model::IUser& user, const Domain::User::Model::AppPayAccount& appPay,
              const Domain::Apps::UseCase::ICheckAppVersion& version, View::IHeaderObservable& header,
              const Config::Global& settings, Engine::Browser& browser);

  // The header's tap comes in here too, so both ways of opening the menu set view_ and the buttons
  // alike.
  void Render(std::shared_ptr<Domain::Menu::HomeMenu::Model::ModalOptionParameters> parameters) override;

 private:
  using OptionButtonType = Domain::Menu::HomeMenu::Model::OptionButtonType;

  // Carries out one entry; a type that has no case of its own is opened as a web page.
  void OnClick(OptionButtonType type);
  // Acts on the menu opened last and does nothing once that has gone, so callers need no check.
  void CloseOption();
  // The scene changes after the player confirms, not when this returns.
  void AskToReturnToTitle();

  // A copy of the struct, whose references still name the caller's screens.
  Screens screens_;
  App::Modal::IModalSystem& modals_;
  App::SceneManager::ISceneSystem& scenes_;
  const Domain::Menu::HomeMenu::UseCase::IOptionService& service_;
  Domain::Home::UseCase::IMenuTransition& menus_;
  // Read at each opening or tap and not copied, so the ids and the version limit are those of the
  // moment.
  const Domain::User::Model::IUser& user_;
  const Domain::User::Model::AppPayAccount& appPay_;
  const Domain::Apps::UseCase::ICheckAppVersion& version_;
  const Config::Global& settings_;
  Engine::Browser& browser_;
  /// The menu opened last.
  Engine::Handle<App::Modal::AbstractModal> view_;
};

/// Sends serial codes and shows the server's verdict on each; the modal stays open for the next one.
class ModalSerialCode final : public Domain::Menu::HomeMenu::UseCase::IModalSerialCodeRenderable, public Subscriber {
 public:
  // The service is not const here, as codes are sent through it; ModalOption holds it const and
  // asks it for addresses.
  ModalSerialCode(App::Modal::IModalSystem& modals, Domain::Common::UseCase::ICloseMessageSmallRenderable& messages,
                  Domain::Menu::HomeMenu::UseCase::IOptionService& service)
      : modals_(modals), messages_(messages), service_(service) {}

  // The parameters are told when the modal closes, so a caller that keeps them can learn of it.
  void Render(std::shared_ptr<Domain::Menu::HomeMenu::Model::ModalSerialCodeParameters> parameters) override;

 private:
  App::Modal::IModalSystem& modals_;
  // Shows the verdict as a message of its own, which is why the code modal need not close.
  Domain::Common::UseCase::ICloseMessageSmallRenderable& messages_;
  Domain::Menu::HomeMenu::UseCase::IOptionService& service_;
};

/// Shows the id of the game's site, copies it and opens the site.
class ModalAppPay final : public Domain::Menu::HomeMenu::UseCase::IModalAppPayRenderable, public Subscriber {
 public:
  ModalAppPay(App::Modal::IModalSystem& modals, Engine::Clipboard& clipboard, const Config::Global& settings,
              Engine::Browser& browser)
      : modals_(modals), clipboard_(clipboard), settings_(settings), browser_(browser) {}

  // Needs the id in the parameters, as the presenter keeps none. They are told of the close here
  // too.
  void Render(std::shared_ptr<Domain::Menu::HomeMenu::Model::ModalAppPayParameters> parameters) override;

 private:
  App::Modal::IModalSystem& modals_;
  Engine::Clipboard& clipboard_;
  const Config::Global& settings_;
  Engine::Browser& browser_;
};

/// Shows the device's settings and writes each change at once; the volumes also reach the sound player at once.
class ModalSetting final : public Domain::Menu::HomeMenu::UseCase::IModalSettingRenderable, public Subscriber {
 public:
  // Takes the preferences as an interface, the same one for reading and for writing.
  ModalSetting(Domain::User::Model::IUserPreferences& preferences, App::Modal::IModalSystem& modals,
               App::Sound::ISoundPlayer& sound)
      : preferences_(preferences), modals_(modals), sound_(sound) {}

  // Each opening reads the preferences anew, so it shows what the last one wrote.
  void Render(std::shared_ptr<Domain::Menu::HomeMenu::Model::ModalSettingParameters> parameters) override;

 private:
  // Holds the settings themselves; nothing is cached in this class.
  Domain::User::Model::IUserPreferences& preferences_;
  App::Modal::IModalSystem& modals_;
  // Gets volumes already scaled, while the preferences keep the numbers that the controls show.
  App::Sound::ISoundPlayer& sound_;
};

}  // namespace Vorlan::Presentation::Home::Presenter
