/*
 * Assembles a whole battle from two containers and lets a test drive it. The first takes the
 * project-wide services and the plan's data, the second the battle's model, systems and view.
 * After construction, time passes only as `RunUntil` steps `Loop`, and the remaining methods act
 * through the battle's own use cases. The plan and the random source are used in place, so both
 * must outlive the battle.
 */
#include "Support/Battle/HeadlessBattle.h"

#include "Domain/Notification/UseCase/PopUpQueues.h"
#include "Domain/Tutorial/Model/TutorialFlags.h"
#include "Domain/User/Model/QuestAids.h"
#include "Domain/User/Model/UserAttribute.h"
#include "Domain/User/Model/UserPreferences.h"
#include "Engine/Storage/Preferences.h"
#include "Installation/Installer/InGame/BattleModelInstaller.h"
#include "Installation/Installer/InGame/BattleSystemsInstaller.h"
#include "Support/Battle/FakeBattleView.h"
#include "Support/Fakes/FixedGameTime.h"
#include "Support/Fakes/RecordedSounds.h"

namespace Vorlan::Testing {

using namespace Domain::InGame::UseCase;

HeadlessBattle::HeadlessBattle(BattlePlan& plan, IRandom& random, const std::function<void(Container&)>& prepare) {
  BindProject();
  BindSetup(plan, random);
  // The set-up container is filled and started before anything is installed in the scene.
  setup_->Start();

  Installation::Installer::InstallBattleModel(*scene_, plan.Places);
  Installation::Installer::InstallBattleSystems(*scene_);
  scene_->Bind<FakeBattleView>();
  scene_->BindInstance<FakeBattleControls, IInputEnable, IRelocateSelectable>(Controls);
  scene_->BindInstance<IUnitDetailObservable>(Controls.UnitDetail);
  scene_->BindInstance<IEnemyDetailObservable>(Controls.EnemyDetail);
  scene_->BindInstance<IBattleResultDisplayer>(Outcome);
  // Runs after the standard bindings and before the start, the last moment at which a test can
  // adjust the scene's container. An empty function is skipped.
  if (prepare) prepare(*scene_);
  scene_->Start();
}

void HeadlessBattle::BindProject() {
  using namespace Domain::Tutorial::System::UseCase;
  using namespace Domain::User::Model;
  setup_->BindInstance<FrameLoop>(Loop);
  setup_->Bind<Engine::Preferences>();
  setup_->Bind<UserPreferences>();
  setup_->Bind<UserTutorials>();
  setup_->Bind<Domain::Tutorial::Model::TutorialFlags, Domain::Tutorial::Model::IReadTutorialFlags>();
  setup_->Bind<FixedGameTime, App::Time::IGameTime>();
  setup_->Bind<UserAttribute>();
  setup_->Bind<ExpBoost>();
  setup_->Bind<RecordedSounds, App::Sound::ISoundPlayer>();
  setup_->Bind<Domain::Notification::UseCase::IUnitNewGetNotificationDisplayer>();
  setup_->Bind<Domain::Notification::UseCase::IGadgetAwakingLevelUpNotificationDisplayer>();
  setup_->BindInstance<FakeBattleControls, App::Modal::IModalSystem, ITutorial, ITutorialObservable>(Controls);
  setup_->BindInstance<FakeBattleOutcome, IBattleResultConnect, IQuestRecord, Domain::Analytics::IAnalyticsSender>(Outcome);
}

void HeadlessBattle::BindSetup(BattlePlan& plan, IRandom& random) {
  std::vector<Domain::Unit::Model::OutGameDeckSlot> slots;
  // The size is read before the push, so three heroes get the ids 1, 2 and 3 in plan order.
  for (const Hero& hero : plan.Heroes) slots.push_back(hero.Slot(static_cast<int>(slots.size()) + 1));

  setup_->Bind<InGameTime, IInGameTime, IInGameTimeScaleChanger>(0.0f, 0.0f, 1.0f);
  setup_->Bind<Deck, IDeck>(slots);
  setup_->Bind<NamedVfx, IVfxCollection>();
  setup_->Bind<UnitDirectionsList, IUnitDirectionsList>();
  // Routes are filled in before the set-up container starts, so whatever starts with it finds
  // them.
  setup_->Resolve<UnitDirectionsList>().Set(plan.Routes);
  setup_->BindInstance<IRandom>(random);
  setup_->BindInstance<IQuest>(plan.Quest);
  setup_->BindInstance<IPlaceAttributeEffect>(plan.Bonus);
  setup_->BindInstance<IEnemySpawnOrderCollection>(plan.Waves.Enemies);
  setup_->BindInstance<IFortSpawnOrderCollection>(plan.Waves.Forts);
  setup_->BindInstance<SkillBook, ISpecialSkillOrderCollection, IActiveSkillOrderCollection, IPassiveSkillOrderCollection,
                       IClassSkillOrderCollection, IGadgetSkillOrderCollection, IUnisonSkillOrderCollection,
                       IGimmickOrderCollection>(plan.Skills);
}

// Lets the battle run for the default time of `Run` before switching to play.
void HeadlessBattle::Begin() {
  Run();
  SetMode(InGameMode::Play);
}

// The condition never holds, so the full time is spent.
void HeadlessBattle::Run(float seconds) {
  RunUntil([] { return false; }, seconds);
}

// Time is rounded to whole frames: with a frame of 0.02 s, 1 s would give 50 steps. The condition
// is checked before each step, so one that already holds costs no frame, and once more at the end,
// so it must bear repeated calls.
bool HeadlessBattle::RunUntil(const std::function<bool()>& isDone, float seconds) {
  for (int frames = RoundToInt(seconds / Frame); frames > 0 && !isDone(); --frames) Loop.Step(Frame);
  return isDone();
}

// Success is read from the growth of the ally list, whose last entry is taken as the new unit.
// Null means that no ally was added.
IAllyUnit* HeadlessBattle::Place(int slot, int point) {
  const std::size_t before = Allies().size();
  Get<ISpawnAllyUnitFromDeck>().Do(*Get<IDeck>().Get(InDeckIndex(slot)), PositionId(point));
  return Allies().size() > before ? Allies().back() : nullptr;
}

RequestRelocateFailerReason HeadlessBattle::Relocate(IAllyUnit& ally, int point) {
  const auto candidates = Get<IFindAllyRelocationPoints>().Do(ally);
  const auto result = Get<IRequestRelocateAllyUnit>().Do(ally, candidates, PositionId(point));
  // Released only after the request, which still needs the candidates.
  candidates.Dispose();
  return result.Reason;
}

// The ally must have a special skill, as its cost is read unchecked and rounded down: 12.7 becomes
// 12. The three calls follow the order of a player's aim. `FakeBattleView` executes the effect
// only after a delay, so the test has to run the battle on to see it.
void HeadlessBattle::UseSpecialSkill(IAllyUnit& ally, Vector2 at) {
  auto& executor = Get<ISpecialSkillExecutor>();
  executor.AimStart(FloorToInt(ally.SpecialSkill()->CostPoint().Value()));
  executor.AimEnd();
  executor.EffectStart({&ally, at});
}

}  // namespace Vorlan::Testing
