/*
 * Binds the home scene's app links, web view and back key handling, and separately gives menu
 * buttons their presenters. The button part is a class template: each instance sits on an object
 * that holds the view, fetches that view and passes it to the presenter's binding. A new kind of
 * button therefore needs just an alias and a registration.
 */
#include "App/Context/Context.h"
#include "Domain/AppLinker/UseCase/AppLinkerMenuTransition.h"
#include "Domain/BackKey/UseCase/MenuBackKey.h"
#include "Domain/Profile/UseCase/ProfileUpdate.h"
#include "Domain/Unit/UseCase/UnitPorts.h"
#include "Presentation/Menu/Presenter/MenuButtons.h"
#include "Presentation/WebView/Presenter/WebView.h"

namespace Vorlan::Installation::Installer {
namespace {

/// For the home scene: app links, its web pages and its back key.
class HomeNavigationInstaller final : public App::Context::Installer {
  // The app linker, its menu transition and the web view are reached through interfaces, the
  // remaining three types by their concrete names.
  void InstallBindings(Container& container) override {
    using namespace Domain::AppLinker::UseCase;
    container.Bind<AppLinker, IAppLinker>();
    container.Bind<AppLinkerMenuTransition, IAppLinkerMenuTransition>();
    container.BindEach<AppLinkerModalDisplayer, CheckAppLinkerTransition, Domain::BackKey::UseCase::MenuBackKey>();
    container.Bind<Presentation::WebView::Presenter::HomeWebView, Domain::WebView::UseCase::IHomeWebViewRenderable>();
  }
};

/// Sits on a menu's button, and binds the presenter that gives it its meaning.
template <class View, class Presenter>
class ButtonInstaller final : public App::Context::Installer {
  // The view comes from the object that this installer sits on, not from the container. std::ref
  // passes it on as a reference instead of a copy, so the view has to outlive any presenter built
  // with it.
  void InstallBindings(Container& container) override { container.Bind<Presenter>(std::ref(Object().template Require<View>())); }
};

using BackButtonInstaller = ButtonInstaller<Presentation::Menu::View::BackButton, Presentation::Menu::Presenter::BackButton>;
using HomeButtonInstaller = ButtonInstaller<Presentation::Menu::View::HomeButton, Presentation::Menu::Presenter::HomeButton>;

}  // namespace

VORLAN_COMPONENT(HomeNavigationInstaller);
// The macro is given an alias because the comma in ButtonInstaller<View, Presenter> would split it
// into two macro arguments.
VORLAN_COMPONENT(BackButtonInstaller);
VORLAN_COMPONENT(HomeButtonInstaller);

}  // namespace Vorlan::Installation::Installer
