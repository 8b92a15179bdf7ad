// Going into a battle while there is no quest menu to do it, and placing heroes without the battle's controls.

#include "App/Context/Context.h"
#include "App/SceneManager/HandOver.h"
#include "Core/Log.h"
#include "Core/Text.h"
#include "Domain/InGame/Model/Deck/Deck.h"
#include "Domain/InGame/Model/Deck/PlayerCost.h"
#include "Domain/InGame/UseCase/Spawn/AllySpawner.h"
#include "Domain/Quest/UseCase/IQuestService.h"
#include "Domain/SceneDTO/ToInGameDTO.h"
#include "Domain/Team/UseCase/TeamPorts.h"
#include "Driver/Command.h"
#include "Driver/Session.h"
#include "Engine/Scene/Stage.h"

namespace Vorlan::Driver {
namespace {

int ToNumber(std::string_view word) {
  const auto number = Text::ParseNumber<int>(word);
  if (!number) Fail("\"{}\" is no number", word);
  return *number;
}

/// The container of the scene that is shown.
Container& Current() {
  const auto& roots = Engine::Stage::Current().ActiveScene().Roots();
  Container* container = roots.empty() ? nullptr : App::Context::Context::ContainerOf(*roots.front());
  if (!container) Fail("the scene that is shown has no container");
  return *container;
}

void StartQuest(Session& session, const Arguments& arguments) {
  using Domain::Master::Model::QuestType;
  Testing::Robot& player = session.Player();
  // As a player would, it waits for the scene that is coming.
  if (!player.StepUntil([] { return !Current().Resolve<App::SceneManager::ISceneSystem>().IsLoading(); }))
    Fail("the scenes are still changing");
  Container& container = Current();
  const int chapter = ToNumber(arguments[0]);
  const int quest = ToNumber(arguments[1]);
  const auto found = container.Resolve<Domain::Quest::UseCase::IQuestService>().GetQuest(QuestType::Main, chapter, quest);
  if (!found) Fail("there is no main quest {}-{}", chapter, quest);
  const auto teams = container.Resolve<Domain::Team::UseCase::ITeamService>().RequestGetTeams();
  container.Resolve<App::SceneManager::HandOver>().LoadScene(
      App::Scene::InGameSetup, Domain::SceneDTO::ToInGameDTO{found->Battle, teams->FindCurrentTeam()});
  player.Step();
}

void Place(Session& session, const Arguments& arguments) {
  using namespace Domain::InGame;
  Container& container = Current();
  const auto* deckUnit = container.Resolve<Model::IDeck>().Get(Model::InDeckIndex(ToNumber(arguments[0])));
  if (!deckUnit) Fail("the deck has no slot {}", arguments[0]);
  // As a player would, it waits until the hero can be paid for.
  const auto& cost = container.Resolve<Model::IPlayerCost>();
  if (!session.Player().StepUntil([&] { return cost.Enough(deckUnit->Cost()); }))
    Fail("the cost of slot {} did not come", arguments[0]);
  container.Resolve<UseCase::ISpawnAllyUnitFromDeck>().Do(*deckUnit, Model::PositionId(ToNumber(arguments[1])));
  session.Player().Step();
}

const Command Commands[] = {
    {"quest", "CHAPTER QUEST", "goes from home into the main quest CHAPTER-QUEST with the current team", StartQuest},
    {"place", "SLOT POINT",
     "places the hero of deck slot SLOT on the placement point POINT once it can be paid for, as the controls would", Place},
};

}  // namespace
}  // namespace Vorlan::Driver
