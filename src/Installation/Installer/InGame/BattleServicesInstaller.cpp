/*
 * Puts service classes behind the interfaces that the battle's model and systems ask for, so that
 * those never name a service. It must run before InstallBattleModel, which resolves IQuest while
 * binding.
 */
#include "Installation/Installer/InGame/BattleServicesInstaller.h"

#include "Core/Container.h"
#include "Domain/InGame/UseCase/Spawn/TutorialDeckSetting.h"
#include "Service/InGame/BattleDataServices.h"
#include "Service/InGame/BattleQuestServices.h"

namespace Vorlan::Installation::Installer {

void InstallBattleServices(Container& container) {
  using namespace Domain::InGame::Model;
  using namespace Service::InGame;
  container.Bind<QuestService, IQuest>();
  container.Bind<ApiService, IBattleResultConnect>();
  container.Bind<QuestRecordService, IQuestRecord>();
  // Other battle installers look this up with TryResolve to choose their guided variants. If it
  // were bound too late, they would quietly set up an ordinary battle.
  container.Bind<InGameTutorialState, IInGameTutorialState>();
  container.Bind<EnemyService, IEnemyCollection, IEnemySpawnOrderCollection>();
  container.Bind<FortService, IFortSpawnOrderCollection>();
  // One service answers for seven collections of skill and gimmick orders.
  container.Bind<SkillService, ISpecialSkillOrderCollection, IActiveSkillOrderCollection, IPassiveSkillOrderCollection,
                 IClassSkillOrderCollection, IGadgetSkillOrderCollection, IUnisonSkillOrderCollection, IGimmickOrderCollection>();
  container.Bind<VfxService, IVfxCollection>();
  container.Bind<PlaceAttributeEffectService, IPlaceAttributeEffect>();
  container.Bind<Domain::InGame::UseCase::TutorialDeckSetting, ITutorialDeckSettable>();
}

}  // namespace Vorlan::Installation::Installer
