/*
 * Binds the sub-skill mixing menu: three views, their presenters, the two modals of a mix, and the
 * domain behind them. The domain part comes from a shared function, so this installer adds just
 * the presentation side. The top presenter and both modals stand behind interfaces of the use case
 * layer, while the rarity and list presenters are bound as concrete types.
 */
#include "App/Context/Context.h"
#include "Installation/Installer/Home/PlayerMenuInstaller.h"
#include "Presentation/Menu/SubSkillMixedMenu/Presenter/SubSkillMixedPresenters.h"

namespace Vorlan::Installation::Installer {

namespace {

namespace Presenter = Presentation::Menu::SubSkillMixedMenu::Presenter;
namespace View = Presentation::Menu::SubSkillMixedMenu::View;
namespace UseCase = Domain::Menu::SubSkillMixedMenu::UseCase;

/// The mixing menu: the pick, the rarity, the list and the modals of a mix.
class SubSkillMixedMenuInstaller final : public App::Context::Installer {
  void InstallBindings(Container& container) override {
    // SubSkillMixedTop, RaritySelect and SubSkillList each name a view here and a presenter below,
    // told apart by the aliases.
    BindView<View::SubSkillMixedTop, View::ISubSkillMixedTopRenderer, View::ISubSkillMixedTopObservable>(container);
    BindView<View::RaritySelect, View::IRaritySelectRenderer, View::IRaritySelectObservable>(container);
    BindView<View::SubSkillList, View::ISubSkillListRenderer, View::ISubSkillListObservable>(container);
    container.Bind<Presenter::SubSkillMixedTop, UseCase::ISubSkillMixedTopRenderable>();
    // Adds the SubSkillMixed model and the SubSkillMixedTransition use case to this same
    // container.
    InstallSubSkillMixedDomain(container);
    container.BindEach<Presenter::RaritySelect, Presenter::SubSkillList>();
    // The confirmation and the shortage notice are separate modals with an interface each, so a
    // use case can ask for one without depending on the other.
    container.Bind<Presenter::ModalSubSkillMixConfirm, UseCase::IModalSubSkillMixConfirmRenderable>();
    container.Bind<Presenter::ModalSubSkillMixShortage, UseCase::IModalSubSkillMixShortageRendererable>();
  }
};

}  // namespace

VORLAN_COMPONENT(SubSkillMixedMenuInstaller);

}  // namespace Vorlan::Installation::Installer
