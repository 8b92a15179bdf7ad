/*
 * Fills the project container with the engine's services and the app's own systems, group by
 * group. In a binding the class that does the work comes first and the interfaces it answers for
 * follow. Most lines only register, but some resolve or load something on the spot, so the order
 * of the groups matters.
 */
#include "Installation/Installer/App/AppInstaller.h"

#include "App/BackKey/BackKeyManager.h"
#include "App/GameStrings/GameStrings.h"
#include "App/Modal/ModalSystem.h"
#include "App/Notification/NotificationSystem.h"
#include "App/PopupTextSystem/PopupTextSystem.h"
#include "App/SceneManager/ContainerSceneManager.h"
#include "App/SceneManager/SceneManager.h"
#include "App/TouchSystem/TouchEnableManager.h"
#include "App/TutorialSystem/TutorialSystem.h"
#include "Config/Global.h"
#include "Core/DateTime.h"
#include "Core/Random.h"
#include "Engine/Host/PlatformBindings.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Scene/Stage.h"
#include "Presentation/Modal/Presenter/ModalPresenter.h"

namespace Vorlan::Installation::Installer {
namespace {

void BindEngine(Container& container) {
  container.Bind<SystemClock, IClock>();
  // The seed is drawn here, as the binding is made.
  container.Bind<SeededRandom, IRandom>(SecureSeed());
  Engine::BindPlatform(container);
  // The lambda spells out its reference type; with a deduced one it would return a copy of the
  // settings.
  container.BindLookup<Config::Global>([](Container&) -> Config::Global& { return Config::Global::Current(); });
  // Unlike the lookup above, this asks for the current client at once, so one must exist before
  // the installer runs.
  container.BindInstance<Engine::IHttpClient>(Engine::HttpClient::Current());
}

void BindTexts(Container& container) {
  using namespace App::GameStrings;
  container.Bind<GameWords, IGameWords, IGameWordsLoader>();
  container.Bind<GameStrings, IGameStrings, IGameStringsLoader>();
  container.Bind<GameStringsInitializer>();
}

void BindFrontCanvases(Container& container) {
  using namespace App;
  // Resolves the stage while bindings are still being added. The stage must therefore be bound by
  // `BindEngine` or before `InstallApp`.
  container.BindInstance<FrontCamera>(FrontCamera::Create(container.Resolve<Engine::Stage>()));
  container.Bind<Modal::ModalCanvasLayer>();
  // `IClearable` and `IObservable` exist for modals and for notifications alike, so the qualifier
  // decides which pair is meant.
  container.Bind<Modal::ModalSystem, Modal::IModalSystem, Modal::IClearable, Modal::IObservable>();
  // Has no interface to be asked for by, and is made eagerly instead of waiting for a first use.
  container.Bind<Presentation::Modal::Presenter::ModalPresenter>().Eager();
  container.Bind<Notification::NotificationCanvasLayer>();
  container.Bind<Notification::NotificationSystem, Notification::INotificationSystem, Notification::IClearable,
                 Notification::IObservable>();
  container.Bind<TutorialSystem::TutorialCanvasLayer>();
  container.Bind<TutorialSystem::TutorialSystem, TutorialSystem::ITutorialSystem>();
  // The template is loaded during installation and handed to the constructor.
  container.Bind<PopupTextSystem::PopupTextSystem, PopupTextSystem::IPopupTextSystem>(
      Engine::Template::Load("Prefabs/App/PopupText"));
}

void BindScenes(Container& container) {
  using namespace App::SceneManager;
  // `Game` resolves this one by its class to load the first scene, so the class itself must stay
  // resolvable beside its interfaces.
  container.Bind<ContainerSceneManager, IContainerSceneManager, ZqLibrary::SceneSystem::ISceneManager>();
  container.Bind<SceneManager, ISceneSystem, ISceneSystemObservable>();
  container.Bind<SceneTransitionSystem, ZqLibrary::SceneSystem::ISceneTransitionSystem>();
  container.Bind<HandOver>();
}

void BindInput(Container& container) {
  using namespace App::BackKey;
  using namespace App::TouchSystem;
  container.Bind<TouchEnableManager, ITouchEnableManager, ITouchEnableStatus>();
  container.Bind<BackKeyEventHandler, IBackKeyEventHandler>();
  container.Bind<BackKeyManager, IBackKeyManager>();
}

}  // namespace

void InstallApp(Container& container) {
  BindEngine(container);
  BindTexts(container);
  BindFrontCanvases(container);
  BindScenes(container);
  BindInput(container);
}

}  // namespace Vorlan::Installation::Installer
