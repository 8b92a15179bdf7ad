/*
 * Wires the path from an announcement to what is drawn for it. Notification displayers and
 * close-up displayers sit on the domain side and reach the screen through renderable ports, which
 * presenters implement. Pop-ups and modals come first, then the mission and maintenance notices,
 * which share one presenter.
 */
#include "Domain/Notification/UseCase/PopUpDisplayer.h"
#include "Installation/ProjectContext.h"
#include "Presentation/Gadget/Presenter/GadgetPresenters.h"
#include "Presentation/Modal/Presenter/ModalPresenter.h"
#include "Presentation/Notification/Presenter/NotificationPresenter.h"
#include "Presentation/Unit/Presenter/AwakingModals.h"
#include "Presentation/Unit/Presenter/UnitAcquireCloseUp.h"

namespace Vorlan::Installation::Installer {
namespace {

/// The pop-ups and banners of what the server announces.
void InstallNotifications(Container& container) {
  using namespace Domain::Gadget::Model;
  using namespace Domain::Gadget::UseCase;
  using namespace Domain::Notification::UseCase;
  using namespace Domain::Unit::Model;
  // These two modals are bound by their parameter types alone, with no presenter class named for
  // them.
  Presentation::Modal::Presenter::BindModalOpeners<ModalUnitAwakingLevelUpParameters, ModalConversionAwakingStoneParameters>(
      container);
  container
      .Bind<Presentation::Unit::Presenter::ModalUnitAcquireCloseUp, Domain::Unit::UseCase::IModalUnitAcquireCloseUpRenderable>();
  container.Bind<Presentation::Unit::Presenter::ModalUnitAwakingLevelUpCloseUp,
                 Domain::Unit::UseCase::IModalUnitAwakingLevelUpCloseUpRenderable>();
  container.Bind<Presentation::Gadget::Presenter::GadgetAwakingLevelUp, IGadgetAwakingLevelUpRenderable>();
  container.Bind<Presentation::Gadget::Presenter::GadgetConversion, IGadgetConversionRenderable>();
  container.BindEach<GadgetAwakingLevelUpDisplayer, GadgetConversionDisplayer>();
  // Despite the leading I, these five are bound as classes in their own right, with no port beside
  // them.
  container
      .BindEach<IUnitNewGetNotificationDisplayer, IUnitAwakingLevelUpNotificationDisplayer, IUnitConvertAwakingStoneDisplayer,
                IGadgetAwakingLevelUpNotificationDisplayer, IGadgetConversionNotificationDisplayer>();
  // The pop-up displayer also answers the tutorial's port for newly gained units, so both uses go
  // through this one binding.
  container.Bind<PopUpDisplayer, IUnitNewGetNotificationTutorial>();
  container.BindEach<PopUpDisplayer::Screens, NotificationActiveChanger>();

  // A single presenter draws both kinds of notice. A change to it therefore touches cleared
  // missions and maintenance alike.
  container.Bind<Presentation::Notification::Presenter::NotificationPresenter, IMissionCleardNotificationRenderable,
                 IMaintenanceNotificationRenderable>();
  container.Bind<MissionClearedNotificationDisplayer, IMissionClearedNotificationDisplayer>();
  container.Bind<MaintenanceNotificationDisplayer>();
}

}  // namespace

VORLAN_PROJECT_INSTALLER(InstallNotifications);

}  // namespace Vorlan::Installation::Installer
