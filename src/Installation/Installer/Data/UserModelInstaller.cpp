/*
 * Puts the player's state into the container as separate models, so a class can ask for just the
 * part it uses. Most are bound as themselves, and two are also reachable through ports. Nothing
 * here registers the function as an installer, so its caller decides when the models are bound.
 */
#include "Installation/Installer/Data/UserModelInstaller.h"

#include "Domain/Tutorial/Model/TutorialFlags.h"
#include "Domain/User/Model/MainTeam.h"
#include "Domain/User/Model/QuestAids.h"
#include "Domain/User/Model/UserAttribute.h"
#include "Domain/User/Model/UserCollections.h"
#include "Domain/User/Model/UserPreferences.h"
#include "Domain/User/Model/UserProfile.h"
#include "Domain/User/Model/UserTutorials.h"
#include "Domain/User/Model/Wallet.h"

namespace Vorlan::Installation::Installer {

void InstallUserModels(Container& container) {
  using namespace Domain::User::Model;
  using namespace Domain::Tutorial::Model;

  container.Bind<Wallet>();
  container.Bind<UserAttribute>();
  container.Bind<ExpBoost>();
  container.Bind<AutoQuestBattle>();
  container.Bind<QuestSkipTicket>();
  container.Bind<UserProfile>();
  container.Bind<AppPayAccount>();
  container.Bind<UserTutorials>();
  // Reading and writing are separate ports on one binding, so a class that only checks flags need
  // not be given the means to set them.
  container.Bind<TutorialFlags, IWriteTutorialFlags, IReadTutorialFlags>();

  container.Bind<UserPreferences>();
  container.Bind<MainTeam, IMainTeam>();
  container.Bind<UserUnits>();
  container.Bind<UserGadgets>();
  container.Bind<UserSubSkills>();
  container.Bind<UserEmblems>();
  container.Bind<UserQuests>();
  container.Bind<UserGachas>();
  container.Bind<UserShops>();
  container.Bind<UserNotice>();
}

}  // namespace Vorlan::Installation::Installer
