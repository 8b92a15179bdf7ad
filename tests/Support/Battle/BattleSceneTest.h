#pragma once

#include <cstdlib>
#include <filesystem>

#include "App/Context/Context.h"
#include "App/SceneManager/HandOver.h"
#include "Core/Log.h"
#include "Data/DataStore/Master/QuestRows.h"
#include "Domain/InGame/Model/Flow/InGameMode.h"
#include "Domain/Quest/UseCase/IQuestService.h"
#include "Domain/SceneDTO/ToInGameDTO.h"
#include "Domain/Team/UseCase/TeamPorts.h"
#include "Engine/Graphics/Png.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Storage/Files.h"
#include "Support/Samples/Content.h"
#include "Support/Server/SandboxTest.h"

namespace Vorlan::Testing {

/// A test that plays the sample quests in the real battle scenes, with the project's content and the team of the account that
/// it starts with: the veteran's, unless it asks for another.
class BattleSceneTest : public SandboxTest {
 protected:
  explicit BattleSceneTest(Sandbox::Start start = Sandbox::Start::Veteran) : SandboxTest(start) { MountPackedContent(); }

  /// Fails, rather than hands over nothing, where the account's quests or teams have not come.
  Domain::SceneDTO::ToInGameDTO MainQuest(int chapter, int quest) {
    const auto found =
        Get<Domain::Quest::UseCase::IQuestService>().GetQuest(Domain::Master::Model::QuestType::Main, chapter, quest);
    if (!found) Fail("The account has no main quest {}-{}.", chapter, quest);
    const auto teams = Get<Domain::Team::UseCase::ITeamService>().RequestGetTeams();
    if (!teams || !teams->FindCurrentTeam()) Fail("The account has no team.");
    return {found->Battle, teams->FindCurrentTeam()};
  }

  /// Gives the hand-over a copy of its main quest's row, to be changed.
  static auto& EditQuest(Domain::SceneDTO::ToInGameDTO& handOver) {
    using Row = Data::DataStore::Master::QuestRowOf<Domain::Master::Model::QuestType::Main>;
    const auto row = std::make_shared<Row>(dynamic_cast<const Row&>(*handOver.Quest));
    handOver.Quest = row;
    return *row;
  }

  /// Likewise for one row of its waves.
  static auto& EditStageRow(std::shared_ptr<const Domain::Master::Model::IQuestStageGroup>& held) {
    using Row = Data::DataStore::Master::QuestStageGroupRow;
    const auto row = std::make_shared<Row>(dynamic_cast<const Row&>(*held));
    held = row;
    return *row;
  }

  void Load(const Domain::SceneDTO::ToInGameDTO& handOver) {
    Get<App::SceneManager::HandOver>().LoadScene(App::Scene::InGameSetup, handOver);
  }

  /// Goes through the set-up and the start animation.
  [[nodiscard]] bool Play(const Domain::SceneDTO::ToInGameDTO& handOver) {
    using namespace Domain::InGame::Model;
    Load(handOver);
    return robot_.StepUntil([] { return IsIn("InGameSetup"); }) && robot_.StepUntil([] { return IsIn("InGame"); }) &&
           robot_.StepUntil([] { return IsPlay(InBattle<IReadOnlyInGameModeStatus>().Mode().Value()); });
  }

  /// For looking at: `VORLAN_SHOTS=folder` keeps the pictures.
  void Shot(std::string_view name) {
    const char* folder = std::getenv("VORLAN_SHOTS");
    if (!folder) return;
    std::filesystem::create_directories(folder);
    Engine::Files::Write(std::filesystem::path(folder) / (std::string(name) + ".png"), Engine::Png::Encode(host_.Screenshot()));
  }

  static bool IsIn(std::string_view scene) { return Engine::Stage::Current().ActiveScene().Name() == scene; }

  template <class Service>
  static Service& InBattle() {
    return App::Context::Context::ContainerOf(*Engine::Stage::Current().ActiveScene().Roots().front())->Resolve<Service>();
  }
};

}  // namespace Vorlan::Testing
