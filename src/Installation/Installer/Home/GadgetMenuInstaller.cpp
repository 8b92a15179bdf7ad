/*
 * Connects the gadget list and a gadget's pages to the use cases behind them. Views are bound
 * first, under ports for drawing and for input, and then the presenters that implement the
 * domain's renderable ports. The domain's own bindings come from a separate call in between, and
 * the sub-skill modals close the list.
 */
#include "App/Context/Context.h"
#include "Installation/Installer/Home/PlayerMenuInstaller.h"
#include "Presentation/Menu/GadgetMenu/Presenter/GadgetMenuPresenters.h"

namespace Vorlan::Installation::Installer {

namespace {

namespace Presenter = Presentation::Menu::GadgetMenu::Presenter;
namespace View = Presentation::Menu::GadgetMenu::View;
using namespace Domain::Menu::GadgetMenu::UseCase;

/// The gadget menu: the list of gadgets and one gadget's pages.
class GadgetMenuInstaller final : public App::Context::Installer {
  void InstallBindings(Container& container) override {
    BindView<View::GadgetSelect, View::IGadgetSelectRenderer, View::IGadgetSelectObservable>(container);
    // Sorting and ordering are input only, so these two views have no renderer port.
    BindView<View::GadgetSelectSortGroup, View::IGadgetSelectSortGroupObservable>(container);
    BindView<View::OrderButton, View::IOrderButtonObservable>(container);
    BindView<View::GadgetStatus, View::IGadgetStatusRenderer, View::IGadgetStatusObservable>(container);
    BindView<View::GadgetStatusTabGroup, View::IGadgetStatusTabGroup, View::IGadgetStatusTabGroupObservable>(container);
    // The skill and detail views come from the general gadget presentation and not from this menu.
    // A change to their ports reaches beyond the menu's own namespace.
    BindView<Presentation::Gadget::View::GadgetMainSkill, Presentation::Gadget::View::IGadgetMainSkillRenderer>(container);
    BindView<Presentation::Gadget::View::GadgetSubSkill, Presentation::Gadget::View::IGadgetSubSkillRenderer,
             Presentation::Gadget::View::IGadgetSubSkillObservable>(container);
    BindView<Presentation::Gadget::View::GadgetDetail, Presentation::Gadget::View::IGadgetDetailRenderer>(container);
    container.Bind<Presenter::GadgetStatus, IGadgetStatusRenderable>();
    container.Bind<Presenter::GadgetSelect, IGadgetSelectRenderable>();
    // The presenters for sorting and ordering implement no port named here, so they are bound as
    // themselves.
    container.BindEach<Presenter::GadgetSelectSortGroup, Presenter::OrderButton>();
    // Only views and presenters are listed in this class. The domain side of the menu is left to
    // this call, and without it they would lack that part.
    InstallGadgetMenuDomain(container);
    // Setting a sub-skill has three modals, each behind its own port, so a use case can open one
    // without knowing the others.
    container.Bind<Presenter::ModalSubSkillFinalConfirm, IModalSubSkillFinalConfirmRenderable>();
    container.Bind<Presenter::ModalSubSkillSetConfirm, IModalSubSkillSetConfirmRenderable>();
    container.Bind<Presenter::ModalSubSkillSet, IModalSubSkillSetRenderable>();
  }
};

}  // namespace

VORLAN_COMPONENT(GadgetMenuInstaller);

}  // namespace Vorlan::Installation::Installer
