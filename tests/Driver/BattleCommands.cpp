// Going into a battle while there is no quest menu to do it, placing heroes without the battle's controls, and playing a battle
// through them without naming every move.

#include "App/Context/Context.h"
#include "App/SceneManager/HandOver.h"
#include "Core/Lifetime.h"
#include "Core/Log.h"
#include "Core/Text.h"
#include "Domain/InGame/Model/Deck/Deck.h"
#include "Domain/InGame/Model/Deck/PlayerCost.h"
#include "Domain/InGame/Model/Placement/AllyPlace.h"
#include "Domain/InGame/UseCase/Flow/TimeScaleController.h"
#include "Domain/InGame/UseCase/Spawn/AllySpawner.h"
#include "Domain/Menu/QuestMenu/UseCase/QuestServices.h"
#include "Domain/Quest/UseCase/IQuestService.h"
#include "Domain/SceneDTO/ToInGameDTO.h"
#include "Domain/Team/UseCase/TeamPorts.h"
#include "Driver/Command.h"
#include "Driver/Session.h"
#include "Engine/Scene/Stage.h"
#include "Presentation/InGame/View/Deck/DeckView.h"
#include "Presentation/InGame/View/Map/AllyPosition.h"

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
  const auto team = container.Resolve<Domain::Team::UseCase::ITeamService>().RequestGetTeams()->FindCurrentTeam();
  if (!team) Fail("the player has no current team");
  // The server keeps the battle it started, and takes a result only for that one.
  Lifetime lifetime;
  enum class Answer { None, Started, Refused } answer = Answer::None;
  container.Resolve<Domain::Menu::QuestMenu::UseCase::IQuestService>().RequestBattleStart(
      lifetime, {QuestType::Main, chapter, quest, team->ID()}, [&answer] { answer = Answer::Started; },
      [&answer] { answer = Answer::Refused; });
  if (!player.StepUntil([&answer] { return answer != Answer::None; })) Fail("the server did not answer the battle start");
  if (answer == Answer::Refused) Fail("the server did not start main quest {}-{}", chapter, quest);
  container.Resolve<App::SceneManager::HandOver>().LoadScene(App::Scene::InGameSetup,
                                                             Domain::SceneDTO::ToInGameDTO{found->Battle, team});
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

constexpr float Patience = 900;  // Simulated seconds: longer than any battle's time limit.

bool IsShown(std::string_view target) {
  const auto found = Testing::Sight::FindAll(target);
  return std::ranges::any_of(found, [](Engine::SceneObject* object) { return Testing::Sight::IsVisible(*object); });
}

/// Whether the battle has ended, in a victory, a defeat or the scene's end, or a notice of a failed request stops play.
bool IsOver() {
  return IsShown("Victory") || IsShown("Defeat") || IsShown("ModalErrorMessage") || IsShown("ModalErrorRetryConfirm") ||
         !Engine::Stage::Current().FindComponent<Presentation::InGame::View::DeckView>();
}

using Presentation::InGame::View::AllyPositionBase;
using Presentation::InGame::View::DraggableAllyIcon;

/// The deck icons that the player could place now, as the player sees them: not grey.
std::vector<DraggableAllyIcon*> ReadyIcons() {
  std::vector<DraggableAllyIcon*> ready;
  for (auto* icon : Engine::Stage::Current().FindComponents<DraggableAllyIcon>()) {
    Engine::SceneObject* filter = icon->Object().Find("GrayFilter");
    if (Testing::Sight::IsVisible(icon->Object()) && filter && !filter->ActiveSelf() && icon->DeckUnit()) ready.push_back(icon);
  }
  return ready;
}

/// A free point that takes the hero, as the highlights of the field would show the player.
AllyPositionBase* FreePointFor(const DraggableAllyIcon& icon) {
  Container* battle = App::Context::Context::ContainerOf(icon.Object());
  const auto* places = battle ? battle->TryResolve<Domain::InGame::Model::IAllyPlaces>() : nullptr;
  for (auto* point : Engine::Stage::Current().FindComponents<AllyPositionBase>()) {
    if (!point->IsPlaceable(icon.DeckUnit()->AttackActionType())) continue;
    if (places && (places->IsPlaced(*point->GetModel()) || places->IsReserved(*point->GetModel()))) continue;
    return point;
  }
  return nullptr;
}

/// Sets the battle's speed with the speed button, as a player would, and says how fast it now runs. Where the button is hidden
/// or covered, the pace stays as it is.
int SetSpeed(Testing::Robot& player, int wanted) {
  using Domain::InGame::UseCase::ITimeScaleController;
  const auto* speed = Current().TryResolve<ITimeScaleController>();
  if (!speed) return 1;
  for (int tap = 0; speed->Speed() != wanted && tap < ITimeScaleController::MaxSpeed; ++tap) {
    const auto buttons = Testing::Sight::FindAll("SpeedButton/Button");
    const auto shown =
        std::ranges::find_if(buttons, [](Engine::SceneObject* button) { return Testing::Sight::IsVisible(*button); });
    const auto point = shown != buttons.end() ? Testing::Sight::ReachablePoint(**shown) : std::nullopt;
    if (!point) break;
    player.TapAt(*point);
    player.Step();
  }
  return speed->Speed();
}

/// Taps ready heroes in, each onto a free point that takes it, until the battle ends. It plays at the battle's fastest speed
/// unless told otherwise, as a slower one only costs frames, and keeps its own pace in battle time. A battle at another speed
/// takes steps of another length, so that its clear time may differ by a second or so.
void Autoplay(Session& session, const Arguments& arguments) {
  using Domain::InGame::UseCase::ITimeScaleController;
  Testing::Robot& player = session.Player();
  const int wanted = arguments.empty() ? ITimeScaleController::MaxSpeed : ToNumber(arguments[0]);
  if (wanted < 1 || wanted > ITimeScaleController::MaxSpeed)
    Fail("a battle's speed is from 1 to {}", ITimeScaleController::MaxSpeed);
  const float pace = IsOver() ? 1.0F : static_cast<float>(SetSpeed(player, wanted));
  const double end = FrameLoop::Current().Time(TimeMode::Unscaled) + Patience;
  while (!IsOver()) {
    if (FrameLoop::Current().Time(TimeMode::Unscaled) > end) Fail("the battle did not end within {} s", Patience);
    const auto icons = ReadyIcons();
    AllyPositionBase* point = icons.empty() ? nullptr : FreePointFor(*icons.front());
    const auto iconPoint = point ? Testing::Sight::ReachablePoint(icons.front()->Object()) : std::nullopt;
    const auto fieldPoint = point ? Testing::Sight::ReachablePoint(point->Object()) : std::nullopt;
    if (!iconPoint || !fieldPoint) {
      player.StepSeconds(0.5F / pace);
      continue;
    }
    // The battle stands still while a hero is chosen, and the field takes a tap only a while after the icon.
    player.TapAt(*iconPoint);
    player.StepSeconds(0.3F);
    player.TapAt(*fieldPoint);
    player.StepSeconds(0.3F / pace);
  }
}

const Command Commands[] = {
    {"quest", "CHAPTER QUEST", "goes from home into the main quest CHAPTER-QUEST with the current team", StartQuest},
    {"place", "SLOT POINT",
     "places the hero of deck slot SLOT on the placement point POINT once it can be paid for, as the controls would", Place},
    {"autoplay", "[SPEED]", "places heroes from the deck on the field until the battle ends, at the fastest speed or at SPEED",
     Autoplay},
};

}  // namespace
}  // namespace Vorlan::Driver
