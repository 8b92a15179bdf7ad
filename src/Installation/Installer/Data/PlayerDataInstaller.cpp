/*
 * Assembles the player's data in three layers: translations, repositories and services.
 * Translations and repositories are bound as concrete classes, and only the services are put
 * behind domain ports. The three helpers share nothing but the container, and the public function
 * runs them all, so one call gives the complete set.
 */
#include "Installation/Installer/Data/PlayerDataInstaller.h"

#include "Data/Api/Connector/UnitApis.h"
#include "Data/Api/IAPIConnector.h"
#include "Data/Translation/Item/Reward.h"
#include "Data/Translation/Unit/SkillSet.h"
#include "Data/Translation/Unit/UiUnit.h"
#include "Data/Translation/Unit/UnitClassCharacteristics.h"
#include "Installation/ProjectContext.h"
#include "Service/Gadget/GadgetServices.h"
#include "Service/Item/ItemServices.h"
#include "Service/Load/LoadService.h"
#include "Service/LocalData/LocalDataService.h"
#include "Service/Team/TeamService.h"
#include "Service/Title/TitleServices.h"
#include "Service/Tutorial/TutorialServices.h"
#include "Service/Unit/UnitService.h"
#include "Service/UnitReinforce/UnitReinforceService.h"
#include "Service/User/UserServices.h"

namespace Vorlan::Installation::Installer {
namespace {

// Each helper keeps its using directive to itself. Names such as Unit, Team, Gadget, Item and Load
// are classes in Data::Translation but namespaces in Domain, so opening both in one scope would
// make them ambiguous.
void BindTranslations(Container& container) {
  using namespace Data::Translation;
  container
      .BindEach<ShowUnit, UiUnit, UnitProfile, VorlanStrond, AdditionalAttack, UnitRarity, Team, PlayerLevelExpSettings, Load>();
  // These take what they read as one record of references.
  const auto bindWithSources = [&]<class... Translations>() {
    (container.BindEach<Translations, typename Translations::Sources>(), ...);
  };
  // The fold makes one BindEach call per listed type: Unit becomes BindEach<Unit, Unit::Sources>,
  // then SkillSet follows with its own Sources, and so on. The types cannot be deduced from an
  // argument, so operator() is named to pass them. A type without a nested Sources does not
  // compile here and belongs in the plain list above.
  bindWithSources.operator()<Unit, SkillSet, UnitClassCharacteristics, UnitLevel, UnitSkill, UnitClass, Gadget, Item, Reward,
                             UserItem, LocalData>();
}

void BindRepositories(Container& container) {
  using namespace Data::Repository;
  // The user repository comes with two nested types, Stores and Models, which are bound beside it.
  // The other repositories are bound alone.
  container.BindEach<UserRepository, UserRepository::Stores, UserRepository::Models>();
  container.BindEach<UnitRepository, UnitLevelRepository, SkillLevelRepository, ClassLevelRepository, UnitRarityRepository,
                     TeamRepository, GadgetRepository, SubSkillMixedRepository, ItemRepository, LocalDataRepository,
                     VorlanStrondRepository, TitleRepository, TitleSettingsRepository>();
}

void BindServices(Container& container) {
  using namespace Domain;
  // With Domain opened, a bare Unit:: means the domain's namespace, while the implementations are
  // spelled from Service::. Unit changes are observed through the same binding that serves unit
  // requests.
  container.Bind<Service::Unit::UnitService, Unit::UseCase::IUnitService, Unit::UseCase::IUnitObservable>();
  container.Bind<Service::UnitReinforce::UnitReinforceService, Menu::UnitReinforceMenu::UseCase::IUnitReinforceService>();
  container.Bind<Service::LocalData::LocalDataService, Unit::UseCase::ILocalDataService>();
  container.Bind<Service::Team::TeamService, Team::UseCase::ITeamService>();
  container.Bind<Service::Gadget::GadgetService, Gadget::UseCase::IGadgetService>();
  container.Bind<Service::Gadget::SubSkillMixedService, Menu::SubSkillMixedMenu::UseCase::ISubSkillMixedService>();
  // Items, unit items and gadgets are all observed through this one service, under three
  // observable ports. Taking a port away cuts off whoever asks for that view, even though the
  // service itself stays bound.
  container.Bind<Service::Item::ItemService, Home::UseCase::IItemService, Item::UseCase::IItemObservable,
                 Unit::UseCase::IUnitItemObservable, Gadget::UseCase::IGadgetObservable>();
  container.Bind<Service::Item::UserItemService, Home::UseCase::IUserItemService>();
  container.Bind<Service::User::UserService, User::UseCase::IUserService>();
  container.Bind<Service::User::PlayerLevelExpSettingsService, User::UseCase::IPlayerLevelExpSettingsService>();
  container.Bind<Service::Title::TitleService, Title::UseCase::ITitleService>();
  container.Bind<Service::Title::TitleSettingsService, Title::UseCase::ITitleSettingsService>();
  container.Bind<Service::Load::LoadService, Load::UseCase::ILoadService>();
  container.Bind<Service::Tutorial::VorlanStrondService, Tutorial::VorlanStrond::UseCase::IVorlanStrondService>();
  container.Bind<Service::Tutorial::TutorialSkipService, Title::UseCase::ITutorialSkipService>();
}

}  // namespace

// The order follows the layers for the reader: what is translated, where it is kept, and who
// offers it to the domain.
void InstallPlayerData(Container& container) {
  BindTranslations(container);
  BindRepositories(container);
  BindServices(container);
}
VORLAN_PROJECT_INSTALLER(InstallPlayerData);

}  // namespace Vorlan::Installation::Installer
