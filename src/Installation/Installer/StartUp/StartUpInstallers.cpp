// The way into the game: the boot, splash and title scenes, and the take-over that the title and the home scene share.

#include "App/Context/Context.h"
#include "Domain/AppInitialize/UseCase/NextScene.h"
#include "Installation/Installer/StartUp/TakeOverInstaller.h"
#include "Installation/ProjectContext.h"
#include "Presentation/Splash/View/Splash.h"
#include "Presentation/Title/Presenter/Title.h"
#include "Presentation/Title/View/Title.h"
#include "Service/TakeOver/TakeOverService.h"

namespace Vorlan::Installation::Installer {
namespace {

// Binds a single use case and no view or presenter, so this scene has nothing of its own to draw
// through these bindings.
class AppInitializeInstaller final : public App::Context::Installer {
  void InstallBindings(Container& container) override { container.Bind<Domain::AppInitialize::UseCase::NextScene>(); }
};
VORLAN_COMPONENT(AppInitializeInstaller);

class SplashInstaller final : public App::Context::Installer {
  // The using directive stays inside the method because the title has View and Presenter
  // namespaces too. With both directives at file scope, a bare View or Presenter would be
  // ambiguous.
  void InstallBindings(Container& container) override {
    using namespace Presentation::Splash;
    BindView<View::Splash, Presenter::ISplashRender>(container);
    container.BindEach<Domain::Splash::UseCase::NextScene, Presenter::Splash>();
  }
};
VORLAN_COMPONENT(SplashInstaller);

class TitleInstaller final : public App::Context::Installer {
  void InstallBindings(Container& container) override {
    using namespace Domain::Title::UseCase;
    using namespace Presentation::Title;
    // Each view is bound under interfaces from the presenter layer, so the presenters can depend
    // on those and not on the view classes.
    BindView<View::Title, Presenter::ITitleRender>(container);
    BindView<View::TitleMenuButton, Presenter::ITitleMenuButtonObservable>(container);
    BindView<View::UserId, Presenter::IUserIdRenderable>(container);
    // NextScene is the title's own use case here, found through the using directive. The boot and
    // splash installers bind classes of the same name from their own namespaces.
    container.BindEach<NextScene, NextScene::Services, NextScene::Device, ContentDownload, CacheClear, UserDataDelete>();
    container.BindEach<Presenter::Title, Presenter::ModalTitleMenu, Presenter::ModalTitleMenu::Entries>();
    InstallSceneTakeOver(container);
  }
};
VORLAN_COMPONENT(TitleInstaller);

// Binds the service for the project container, where InstallSceneTakeOver binds the same pair
// again for one scene.
void InstallTakeOver(Container& container) {
  container.Bind<Service::TakeOver::TakeOverService, Domain::TakeOver::UseCase::ITakeOverService>();
}
VORLAN_PROJECT_INSTALLER(InstallTakeOver);

}  // namespace

// Stands outside the unnamed namespace because its header offers it to other installers. Pass it
// the scene's container, not the project's.
void InstallSceneTakeOver(Container& container) {
  container.Bind<Presentation::TakeOver::Presenter::ModalTakeOver>().Eager();
  container.Bind<Service::TakeOver::TakeOverService, Domain::TakeOver::UseCase::ITakeOverService>().Eager();
}
}  // namespace Vorlan::Installation::Installer
