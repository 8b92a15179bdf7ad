/*
 * Binds the services around the app: sound, pointer input, analytics, review requests, ads, local
 * notifications and word checks. Two of them are components that live on scene objects, so the
 * container cannot simply construct them; a lookup instantiates their template and returns the
 * component.
 */
#include "App/Ad/RewardAdWrapper.h"
#include "App/Analytics/VorlanAnalytics.h"
#include "App/Input/InputModules.h"
#include "App/Input/ScreenTapEffector.h"
#include "App/ReviewRequest/ReviewRequest.h"
#include "App/Sound/SoundPlayer.h"
#include "Data/Repository/NgWordRepository.h"
#include "Domain/Apps/UseCase/CheckAppVersion.h"
#include "Engine/Device/Application.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Template/Template.h"
#include "Installation/ProjectContext.h"
#include "Presentation/Common/View/InputSounds.h"
#include "Service/LocalPush/NotificationSystem.h"

namespace Vorlan::Installation::Installer {
namespace {

/// The component of a new, injected copy of a template, which lasts as long as the game.
template <class View>
View& InstantiateSurviving(std::string_view address, Container& container) {
  // The copy starts out in the scene that is active at that moment, so a scene must be there when
  // the lookup runs. The container passed along is the one that fills in its dependencies.
  auto& view = Engine::Template::Load(address)->Instantiate<View>(
      {.scene = &container.Resolve<Engine::Stage>().ActiveScene(), .container = &container});
  // Without this the copy would go away with the scene it was made in.
  view.Object().SurviveLoads();
  return view;
}

void BindSound(Container& container) {
  using namespace App::Sound;
  container.Bind<SoundPlayer, ISoundPlayer, ISoundPreLoader>();
  container.Bind<Presentation::Common::View::InputSounds>();
}

void BindPointer(Container& container) {
  using namespace App::Input;
  container.Bind<InputTouchModule, IInputModule>();
  // The explicit `auto&` keeps the result a reference to the component in the scene; plain
  // deduction would try to copy it. Being eager, the effect is there without anyone asking for it.
  container
      .BindLookup<ScreenTapEffector>(
          [](Container& from) -> auto& { return InstantiateSurviving<ScreenTapEffector>("Prefabs/App/TapEffect", from); })
      .Eager();
}

void BindDeviceServices(Container& container) {
  using namespace ZqLibrary::LocalPush;
  container.Bind<App::Analytics::VorlanAnalytics>();
  container.Bind<App::ReviewRequest::ReviewRequest, App::ReviewRequest::IReviewRequest>();
  container.Bind<App::Ad::RewardAdWrapper, App::Ad::IAdMovieWrapper>();
  container.Bind<Service::LocalPush::NotificationSystem, INotificationSystem>();
  container
      .BindLookup<NotificationBehaviour>([](Container& from) -> auto& {
        auto& behaviour = InstantiateSurviving<NotificationBehaviour>("Prefabs/App/DeviceServices", from);
        // Done inside the lookup, so that whoever resolves the behaviour gets it initialised. It
        // takes the notification system through the interface bound just above.
        behaviour.Initialize(from.Resolve<INotificationSystem>(), from.Resolve<Engine::Application>());
        return behaviour;
      })
      .Eager();
}

void BindTextChecks(Container& container) {
  using namespace Domain::Apps::UseCase;
  container.Bind<CheckAppVersion>();
  container.Bind<Data::Repository::NgWordRepository, INgWordService>();
  container.Bind<ConversionNgWord>();
}

void InstallAppServices(Container& container) {
  BindSound(container);
  BindPointer(container);
  BindDeviceServices(container);
  BindTextChecks(container);
}

// The function is local to this namespace and called by nothing in it, so this registration is
// what gets it run.
VORLAN_PROJECT_INSTALLER(InstallAppServices);

}  // namespace
}  // namespace Vorlan::Installation::Installer
