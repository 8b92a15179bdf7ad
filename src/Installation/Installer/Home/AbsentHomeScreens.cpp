#include "App/Context/Context.h"
#include "Domain/AppLinker/UseCase/AppLinkerMenuTransition.h"
#include "Domain/Menu/HomeMenu/UseCase/HomeNotices.h"
#include "Domain/Menu/HomeMenu/UseCase/OptionPorts.h"
#include "Presentation/Home/View/ComingSoon.h"

namespace Vorlan::Installation::Installer {

namespace {

using namespace Domain::AppLinker::UseCase;
using namespace Domain::Home::UseCase;
using Presentation::Home::View::ComingSoon;

/// Stands in for a port that shows a screen.
template <class Port>
struct Absent : Port {
  explicit Absent(ComingSoon& comingSoon) : notice(comingSoon) {}
  ComingSoon& notice;
};

template <class Parameters>
struct AbsentModal final : Absent<App::Modal::IRenderable<Parameters>> {
  using Absent<App::Modal::IRenderable<Parameters>>::Absent;
  void Render(std::shared_ptr<Parameters>) override { this->notice.Show(); }
};

/// This one opens unasked, so the player is told nothing.
struct AbsentExpiredItems final : Domain::Menu::HomeMenu::UseCase::IModalExpiredItemRenderable {
  void Render(std::shared_ptr<Domain::Menu::HomeMenu::Model::ModalExpiredItemParameters>) override {}
};

/// Stops a link to an absent menu before anything is fetched for it.
struct AbsentLinkTargets final : Absent<IAppLinkerMenuTransition> {
  AbsentLinkTargets(ComingSoon& comingSoon, AppLinkerMenuTransition& menus) : Absent(comingSoon), present(menus) {}
  void Do(App::Menu menu, std::span<const std::string> args) override {
    if (notice.Admits(menu)) present.Do(menu, args);
  }
  AppLinkerMenuTransition& present;
};

template <class StandIn, class Port>
void BindUnlessPresent(Container& container) {
  if (!container.Has<Port>()) container.Bind<StandIn, Port>();
}

/// The home scene's last installer. It binds whichever of these ports no other has.
class AbsentHomeScreens final : public App::Context::Installer {
  void InstallBindings(Container& container) override {
    BindUnlessPresent<AbsentModal<Domain::Menu::HomeMenu::Model::ModalItemListParameters>,
                      Domain::Menu::HomeMenu::UseCase::IModalItemListRenderable>(container);
    BindUnlessPresent<AbsentExpiredItems, Domain::Menu::HomeMenu::UseCase::IModalExpiredItemRenderable>(container);
    container.Unbind<IAppLinkerMenuTransition>();
    container.Bind<AppLinkerMenuTransition>();
    container.Bind<AbsentLinkTargets, IAppLinkerMenuTransition>();
  }
};

}  // namespace

VORLAN_COMPONENT(AbsentHomeScreens);

}  // namespace Vorlan::Installation::Installer
