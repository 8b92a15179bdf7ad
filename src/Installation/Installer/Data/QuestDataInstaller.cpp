/*
 * Binds what turns quest data into domain objects, the two repositories that go with it, and the
 * services that present it to the use cases. Translations and repositories are bound as concrete
 * classes, so only the services can be swapped behind a port.
 */
#include "Installation/Installer/Data/QuestDataInstaller.h"

#include "Data/Translation/Quest/BattleResult.h"
#include "Installation/ProjectContext.h"
#include "Service/Quest/QuestService.h"

namespace Vorlan::Installation::Installer {

void InstallQuestData(Container& container) {
  namespace Translation = Data::Translation;
  namespace Menu = Domain::Menu::QuestMenu::UseCase;
  container.Bind<Translation::QuestCatalogue>();
  container.Bind<Translation::UnlockSetting>();
  container.Bind<Translation::QuestEnemy>();
  container.Bind<Translation::QuestInformation>();
  container.Bind<Translation::QuestGimmick>();
  container.Bind<Translation::QuestRewards>();
  container.Bind<Translation::QuestBuilder>();
  container.Bind<Translation::Quest>();
  container.Bind<Translation::ScenarioBook>();
  container.Bind<Translation::BattleResult>();
  container.Bind<Translation::CycleEvent>();
  container.Bind<Data::Repository::QuestRepository>();
  container.Bind<Data::Repository::BattleRepository>();
  // The two ports share the name IQuestService but are different types: one belongs to the quest
  // domain, the other to the quest menu. Both are needed, as binding one does not satisfy a
  // request for the other.
  container.Bind<Service::Quest::QuestService, Domain::Quest::UseCase::IQuestService, Menu::IQuestService>();
  container.Bind<Service::Quest::ScenarioBookService, Menu::IScenarioBookService>();
  container.Bind<Service::Quest::CycleEventService, Domain::Menu::CycleEventMenu::UseCase::ICycleEventService>();
}

VORLAN_PROJECT_INSTALLER(InstallQuestData);

}  // namespace Vorlan::Installation::Installer
