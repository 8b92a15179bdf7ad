/*
 * Fills the container with what a battle reads, in three stages that must run in order.
 * `InstallBattleData` binds, choosing the tutorial's sources or the quest's own by the kind of
 * quest in the hand-over. `BuildBattleData` then resolves the repositories, so that data they
 * reject throws before loading begins. `RequireRoutesOfWaves` comes last, since it compares the
 * spawn orders with routes that the map supplies. The container is all that the stages share.
 */
#include "Installation/Installer/InGameSetup/BattleDataInstaller.h"

#include "Core/Log.h"
#include "Data/InGame/Repository/EnemyRepositories.h"
#include "Data/InGame/Repository/QuestRepository.h"
#include "Data/InGame/Repository/SkillRepositories.h"
#include "Data/InGame/Repository/StageRepositories.h"
#include "Data/Repository/Quest/BattleRepository.h"
#include "Domain/InGame/Model/Flow/InGameTime.h"
#include "Domain/InGame/Model/Flow/Quest.h"
#include "Domain/InGame/Model/Route/UnitDirections.h"
#include "Installation/Installer/InGame/BattleModelInstaller.h"
#include "Installation/Installer/InGame/BattleServicesInstaller.h"

namespace Vorlan::Installation::Installer {

using namespace Data::InGame::Repository;
using Domain::Master::Model::QuestType;
using Domain::SceneDTO::ToInGameDTO;

namespace {

void BindIntroduction(Container& container) {
  container.Bind<Battle::TutorialDeck, Battle::IDeck>();
  container.Bind<TutorialQuestRepository, IQuestRepository>();
  container.Bind<TutorialEnemyRepository, IEnemyRepository>();
  container.Bind<TutorialEnemySpawnOrderRepository, IEnemySpawnOrderRepository>();
}

void BindQuest(Container& container, const ToInGameDTO& handOver) {
  // A hand-over without a deck gives the battle an empty list of slots, not a null.
  container.Bind<Battle::Deck, Battle::IDeck>(handOver.OutGameDeck ? handOver.OutGameDeck->DeckSlots()
                                                                   : std::vector<Domain::Unit::Model::OutGameDeckSlot>());
  container.Bind<QuestRepository, IQuestRepository>();
  // The kind is copied into the closure, so the factory needs no hand-over when it is called
  // later.
  container.BindFactory<Data::Translation::IEnemyTranslation>([kind = handOver.Quest->QuestTypeProperty()](Container& from) {
    return from.Resolve<Data::Translation::EnemyTranslationFactory>().Create(kind);
  });
  container.Bind<EnemyRepository, IEnemyRepository>();
  container.Bind<EnemySpawnOrderRepository, IEnemySpawnOrderRepository>();
}

// The fold over the comma operator resolves the services from left to right and drops the results:
// the call is made for its side effect of creating them.
template <class... Services>
void ResolveEach(Container& container) {
  (container.Resolve<Services>(), ...);
}

}  // namespace

void InstallBattleData(Container& container) {
  const auto& handOver = container.Resolve<ToInGameDTO>();
  container.Bind<Battle::InGameTime, Battle::IInGameTime, Battle::IInGameTimeScaleChanger>(0.0F, 0.0F, 1.0F);
  container.Bind<Battle::UnitDirectionsList, Battle::IUnitDirectionsList>();
  // The map loader fills it, as it does the routes.
  container.BindValue(Battle::AllyPlaceList());
  // Just one branch runs, so the deck, quest, enemy and spawn order interfaces are bound once. The
  // tutorial's branch binds no `IEnemyTranslation`. What is bound below serves both kinds of
  // quest, so a repository that differs between them belongs in both branches.
  handOver.Quest->QuestTypeProperty() == QuestType::IntroTutorial ? BindIntroduction(container) : BindQuest(container, handOver);

  container.Bind<SpecialSkillRepository, ISpecialSkillRepository>();
  container.Bind<ActiveSkillRepository, IActiveSkillRepository>();
  container.Bind<PassiveSkillRepository, IPassiveSkillRepository>();
  container.Bind<ClassSkillRepository, IClassSkillRepository>();
  container.Bind<GadgetSkillRepository, IGadgetSkillRepository>();
  container.Bind<UnisonSkillRepository, IUnisonSkillRepository>();
  container.Bind<GimmickRepository, IGimmickRepository>();
  container.Bind<VfxRepository, IVfxRepository>();
  container.Bind<PlaceAttributeEffectRepository, IPlaceAttributeEffectRepository>();
  InstallBattleServices(container);
}

void BuildBattleData(Container& container) {
  const auto& quest = container.Resolve<Battle::IQuest>();
  RequireKnownClearType(quest);
  ResolveEach<IEnemyRepository, IVfxRepository, ISpecialSkillRepository, IActiveSkillRepository, IPassiveSkillRepository,
              IClassSkillRepository, IGadgetSkillRepository, IUnisonSkillRepository>(container);
  // Waves count from 1, so with a `MaxWave()` of 0 the loops over the waves would do nothing at
  // all; 1 is the least that passes.
  if (container.Resolve<IEnemySpawnOrderRepository>().MaxWave() < 1)
    Fail("The {} quest {}-{} has no waves.", quest.QuestType(), quest.ChapterId(), quest.QuestId());
}

void RequireRoutesOfWaves(Container& container) {
  const auto& routes = container.Resolve<Battle::IUnitDirectionsList>().Directions();
  const auto& waves = container.Resolve<IEnemySpawnOrderRepository>();
  // Generic, so that one check serves enemy and fort orders alike. A map without routes fails at
  // the first order.
  const auto require = [&routes](int wave, const auto& order) {
    if (std::ranges::none_of(routes, [&order](const auto& route) { return route.Id == order->DirectionId; }))
      Fail("The order {} of wave {} names the route {}, which the map lacks.", order->EnemyOrderId.Value(), wave,
           order->DirectionId);
  };
  // The last wave is included: a `MaxWave()` of 3 checks waves 1, 2 and 3.
  for (int wave = 1; wave <= waves.MaxWave(); ++wave) {
    for (const auto& order : waves.GetEnemySpawnOrders(wave)) require(wave, order);
    for (const auto& order : waves.GetFortSpawnOrders(wave)) require(wave, order);
  }
}

}  // namespace Vorlan::Installation::Installer
