/*
 * Pairs the presenters of the header's modals with the renderable interfaces that domain use cases
 * declare, so that a use case can ask for a modal without naming a presentation class. The single
 * method only registers bindings and shows nothing itself. Helpers nested in a presenter are bound
 * beside it under their own types, as are the two profile updates, which have no interface in
 * front of them.
 */
#include "App/Context/Context.h"
#include "Presentation/Home/Presenter/Information.h"
#include "Presentation/Home/Presenter/ItemList.h"
#include "Presentation/Home/Presenter/Option.h"
#include "Presentation/Home/Presenter/PresentBox.h"
#include "Presentation/Home/Presenter/Profile.h"

namespace Vorlan::Installation::Installer {

namespace {

/// The present box, the news, the option menu with the item list, the expiring-items notice and the player's card with their
/// modals, which the header's buttons open.
class HeaderModalsInstaller final : public App::Context::Installer {
  void InstallBindings(Container& container) override {
    // PresentBoxInstaller makes this same pairing in an installer of its own, so a change to the
    // presenter or its interface has to be made in both.
    container.Bind<Presentation::Home::Presenter::ModalPresentBox, Domain::Menu::HomeMenu::UseCase::IModalPresentBoxRenderable>();
    container
        .Bind<Presentation::Home::Presenter::ModalInformation, Domain::Menu::HomeMenu::UseCase::IModalInformationRenderable>();
    using namespace Presentation::Home::Presenter;
    using namespace Domain::Menu::HomeMenu::UseCase;
    // Screens is a type nested in ModalOption and gets its own binding, apart from the interface
    // that the modal itself is bound to on the next line.
    container.Bind<ModalOption::Screens>();
    container.Bind<ModalOption, IModalOptionRenderable>();
    container.Bind<ModalSerialCode, IModalSerialCodeRenderable>();
    container.Bind<ModalAppPay, IModalAppPayRenderable>();
    container.Bind<ModalSetting, IModalSettingRenderable>();
    container.Bind<ModalItemList, IModalItemListRenderable>();
    container.Bind<ModalExpiredItem, IModalExpiredItemRenderable>();
    using namespace Domain::Profile::UseCase;
    // Both updates are bound as concrete types, so whatever needs one names the class directly.
    container.BindEach<UserNameEmblemUpdate, PushUnitUpdate>();
    container.Bind<ModalEmblemDetail, IEmblemDetailRenderble>();
    container.Bind<ModalUserNameEmblemEdit, IUserNameEmblemEditRenderble>();
    container.Bind<ModalFavoriteUnitEdit, IFavoriteUnitEditRenderble>();
    container.Bind<ModalPlayInfoEdit, IPlayInfoEditRenderble>();
    container.Bind<ModalProfile::Editors>();
    container.Bind<ModalProfile, IModalProfileRenderable>();
  }
};

}  // namespace

VORLAN_COMPONENT(HeaderModalsInstaller);

}  // namespace Vorlan::Installation::Installer
