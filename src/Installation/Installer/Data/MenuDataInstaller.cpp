/*
 * Binds the menu side of the server's data in two layers. Translations are bound as themselves,
 * and services are bound behind the ports that the domain's use cases ask for. The pass list
 * offered here is needed by the quest bindings, while the bindings here need the quests' data, so
 * the two installers depend on each other. Neither may therefore resolve the other's types while
 * it is still installing.
 */
#include "Installation/Installer/Data/MenuDataInstaller.h"

#include "Domain/Menu/HomeMenu/UseCase/LoginOpen.h"
#include "Installation/ProjectContext.h"
#include "Service/Home/MenuServices.h"
#include "Service/Home/OptionService.h"

namespace Vorlan::Installation::Installer {

void InstallMenuData(Container& container) {
  namespace Translation = Data::Translation;
  namespace Services = Service::Home;
  namespace Menu = Domain::Menu;
  container.Bind<Translation::Mission>();
  container.Bind<Translation::Present>();
  container.Bind<Translation::Profile>();
  container.Bind<Translation::LoginBonus>();
  container.Bind<Translation::UsefulPass>();
  container.Bind<Translation::SeasonPass>();
  // Home, gacha and shop each have a nested Sources type, which is bound next to its translation.
  // Dropping one of the pair would leave the other behind without it.
  container.Bind<Translation::Home::Sources>();
  container.Bind<Translation::Home>();
  container.Bind<Translation::Gacha::Sources>();
  container.Bind<Translation::Gacha>();
  container.Bind<Translation::Shop::Sources>();
  container.Bind<Translation::Shop>();

  // Callers see only the port, so a service can be replaced here without touching the menus. The
  // ports live in several domain namespaces, hence the mixed prefixes.
  container.Bind<Services::HomeService, Domain::Home::UseCase::IHomeService>();
  container.Bind<Services::ExpBoostService, Domain::Home::UseCase::IExpBoostService>();
  container.Bind<Services::MissionService, Menu::HomeMenu::UseCase::IMissionService>();
  container.Bind<Services::PresentService, Menu::HomeMenu::UseCase::IPresentService>();
  container.Bind<Services::OptionService, Menu::HomeMenu::UseCase::IOptionService>();
  container.Bind<Services::InformationService, Menu::HomeMenu::UseCase::IInformationService>();
  container.Bind<Services::ProfileService, Domain::Profile::UseCase::IProfileService>();
  container.Bind<Services::LoginBonusService, Menu::LoginBonusMenu::UseCase::ILoginBonusService>();
  container.Bind<Services::GachaService, Menu::GachaMenu::UseCase::IGachaService>();
  container.Bind<Services::ShopService, Menu::ShopMenu::UseCase::IShopService>();
  container.Bind<Services::SeasonPassService, Menu::SeasonPassMenu::UseCase::ISeasonPassService>();
  // One service answers two ports: the use cases' service and the model's list of passes. The
  // quest bindings rely on the second.
  container.Bind<Services::UsefulPassService, Domain::UsefulPass::UseCase::IUsefulPassService,
                 Domain::UsefulPass::Model::IUsefulPassList>();
  container.Bind<Menu::HomeMenu::UseCase::LoginOpenSettings>();
}

VORLAN_PROJECT_INSTALLER(InstallMenuData);

}  // namespace Vorlan::Installation::Installer
