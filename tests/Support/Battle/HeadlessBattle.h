#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "App/Modal/IModalSystem.h"
#include "Core/Container.h"
#include "Core/FrameLoop.h"
#include "Core/Random.h"
#include "Domain/Analytics/IAnalyticsSender.h"
#include "Domain/InGame/Model/Flow/BattleControls.h"
#include "Domain/InGame/Model/Flow/BattleResultConnect.h"
#include "Domain/InGame/Model/Flow/InGameMode.h"
#include "Domain/InGame/Model/Flow/InGameTime.h"
#include "Domain/InGame/Model/Flow/VictoryDetail.h"
#include "Domain/InGame/Model/Placement/AllyPlace.h"
#include "Domain/InGame/Model/Placement/PlaceAttributeEffect.h"
#include "Domain/InGame/UseCase/Flow/ResultPorts.h"
#include "Domain/InGame/UseCase/Movement/Relocation.h"
#include "Domain/Tutorial/System/UseCase/TutorialPorts.h"
#include "Support/Battle/BattleSamples.h"

namespace Vorlan::Testing {

/// Everything that a battle is made from.
struct BattlePlan {
  struct PlaceBonus final : IPlaceAttributeEffect {
    PartRate Attack() const override { return PartRate::CreateHundred(20); }
    PartRate Hp() const override { return PartRate::CreateHundred(50); }
  };

  /// Returns the id of the new point, counted from 0. It lies on any route that `MakeRoute` leads through `at`.
  template <class Kind = AllyAnythingState>
  int AddPlace(Vector2 at, UnitAttribute attribute = UnitAttribute::None) {
    const int id = static_cast<int>(Places.size());
    Places.push_back(std::make_shared<Kind>(id, Position(at), attribute, Position(at).ToString()));
    return id;
  }

  /// Returns the id of the new route, counted from 0.
  int AddRoute(const std::vector<Vector2>& points, DirectionType type = DirectionType::Normal) {
    const int id = static_cast<int>(Routes.size());
    Routes.push_back(MakeRoute(id, points, type));
    return id;
  }

  SampleQuest Quest;
  std::vector<Hero> Heroes;
  SkillBook Skills;
  WavePlan Waves;
  std::vector<UnitDirections> Routes;
  AllyPlaceList Places;
  PlaceBonus Bonus;
};

/// What a battle's screen, and the app around it, would tell the battle.
struct FakeBattleControls final : IInputEnable,
                                  IRelocateSelectable,
                                  App::Modal::IModalSystem,
                                  Domain::Tutorial::System::UseCase::ITutorial,
                                  Domain::Tutorial::System::UseCase::ITutorialObservable {
  using Step = Domain::Tutorial::System::Model::TutorialPtr;

  struct Panel final : IUnitDetailObservable, IEnemyDetailObservable {
    const ReactiveProperty<bool>& Visible() const override { return IsVisible; }
    ReactiveProperty<bool> IsVisible;
  };

  void SetEnable(bool isEnabled) override {
    IsInputEnabled = isEnabled;
    InputEnabled.SetValue(isEnabled);
  }
  const ReactiveProperty<bool>& Enabled() const override { return InputEnabled; }
  const ReactiveProperty<bool>& IsSelectMode() const override { return IsChoosingRelocation; }

  bool Any() override { return IsModalOpen; }
  App::Modal::AbstractModal* Open(std::shared_ptr<App::Modal::Parameters>) override { return nullptr; }
  void ClosePrevious() override {}
  bool Exists(const App::Modal::Parameters&) const override { return false; }
  bool Exists(std::string_view) const override { return false; }
  App::Modal::AbstractModal* FindModal(const std::type_info&) const override { return nullptr; }

  void StartTutorial(Step) override { SetStepPlaying(true); }
  void Abandon() override {}
  void SetStepPlaying(bool isPlaying) { ((IsStepPlaying = isPlaying) ? StepStarted : StepEnded).OnNext(); }
  bool IsPlaying() const override { return IsStepPlaying; }
  std::string CurrentTutorialName() const override { return {}; }
  Stream<Step> OnPreStart() const override { return {}; }
  Stream<Step> OnStart() const override { return StepStarted; }
  Stream<Step> OnPreEnd() const override { return {}; }
  Stream<Step> OnEnd() const override { return StepEnded; }

  bool IsInputEnabled = true;
  ReactiveProperty<bool> InputEnabled{true};
  bool IsModalOpen = false;
  bool IsStepPlaying = false;
  ReactiveProperty<bool> IsChoosingRelocation;
  Panel UnitDetail;
  Panel EnemyDetail;
  Subject<Step> StepStarted;
  Subject<Step> StepEnded;
};

/// Notes how a battle ended. The server answers only when the test calls back.
struct FakeBattleOutcome final : IBattleResultConnect,
                                 IQuestRecord,
                                 Domain::InGame::UseCase::IBattleResultDisplayer,
                                 Domain::Analytics::IAnalyticsSender {
  struct Win {
    std::int64_t Life;
    int RecordTime;
    int EnemyDefeatCount;
    ResultCallback Succeed;
    Callback Fail;
  };

  void RequestWinBattle(QuestType, std::int64_t life, int recordTime, int enemyDefeatCount, ResultCallback succeeded,
                        Callback failed) override {
    Wins.push_back({life, recordTime, enemyDefeatCount, succeeded, failed});
  }
  void RequestRetryBattle(QuestType, Callback succeeded, Callback) override { succeeded(); }
  std::optional<int> RecordTime() const override { return BestTime; }
  std::optional<std::vector<int>> ClearMissions() const override { return Missions; }
  void DisplayVictoryResult(const VictoryDetail& detail) override { Victories.push_back(detail); }
  void DisplayDefeatResult() override { ++Defeats; }
  void SendEvent(Domain::Analytics::EventType, const Domain::Analytics::ReportParameters& report) override {
    LevelsGained = report.Level;
  }

  std::optional<int> BestTime;
  std::optional<std::vector<int>> Missions;
  std::vector<Win> Wins;
  std::vector<VictoryDetail> Victories;
  int Defeats = 0;
  std::optional<int> LevelsGained;
};

/// A whole battle on the game's own bindings, with a `FakeBattleView` for its screen. Its program must link every layer.
class HeadlessBattle {
 public:
  /// A power of two, so that battle time adds up exactly.
  static constexpr float Frame = 1.0f / 64;

  /// The battle waits in its opening animation. `prepare` sees the container just before it starts.
  HeadlessBattle(BattlePlan& plan, IRandom& random, const std::function<void(Container&)>& prepare = {});

  template <class T>
  T& Get() {
    return scene_->Resolve<T>();
  }

  [[nodiscard]] InGameMode Mode() { return Get<IInGameModeStatus>().Mode().Value(); }
  void SetMode(InGameMode mode) { Get<IInGameModeStatus>().ChangeMode(mode); }
  [[nodiscard]] const std::vector<IAllyUnit*>& Allies() { return Get<ISpawnedUnitList>().GetAllyList().Items(); }
  [[nodiscard]] const std::vector<IEnemyUnit*>& Enemies() { return Get<ISpawnedUnitList>().GetEnemyList().Items(); }

  /// Runs one frame of the opening animation and ends it.
  void Begin();
  /// Real seconds.
  void Run(float seconds = Frame);
  /// Tells whether `isDone` came true within that many real seconds.
  bool RunUntil(const std::function<bool()>& isDone, float seconds = 120);

  /// Null when the placement is refused.
  IAllyUnit* Place(int slot, int point);
  Domain::InGame::UseCase::RequestRelocateFailerReason Relocate(IAllyUnit& ally, int point);
  void UseSpecialSkill(IAllyUnit& ally, Vector2 at);

  /// Ends the battle's container and keeps its parent, which owns the clock.
  void CloseScene() { scene_.reset(); }
  [[nodiscard]] InGameTime& Clock() { return setup_->Resolve<InGameTime>(); }

  FrameLoop Loop;
  FakeBattleControls Controls;
  FakeBattleOutcome Outcome;

 private:
  void BindSetup(BattlePlan& plan, IRandom& random);
  void BindProject();

  std::shared_ptr<Container> setup_ = std::make_shared<Container>();
  std::shared_ptr<Container> scene_ = setup_->CreateChild();
};

}  // namespace Vorlan::Testing
