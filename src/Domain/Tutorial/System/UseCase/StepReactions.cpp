#include "Domain/Tutorial/System/UseCase/StepReactions.h"

#include "Domain/Common/Model/MessageParameters.h"

namespace Vorlan::Domain::Tutorial::System::UseCase {

using App::BackKey::BackKeyActionType;
using Model::TutorialPtr;
using Model::TutorialType;

namespace {

constexpr float MessageFontSize = 31;

bool HighlightsNothing(const TutorialPtr& step) { return !step->TutorialObjects(); }

}  // namespace

CommonGameTutorial::CommonGameTutorial(const Events& events, const Renderers& renderers, ITutorialInputEnableManager& input,
                                       App::BackKey::IBackKeyManager& backKey, const App::SceneManager::ISceneSystem& scenes)
    : renderers_(renderers), input_(input), backKey_(backKey), scenes_(scenes) {
  BlockBackKey(events.checker.OnStartTutorialCheck(), events.checker.OnEndTutorialCheck(), BackKeyActionType::Tutorial);
  events.checker.OnAbandonTutorialCheck().Subscribe(lifetime_,
                                                    [this] { backKey_.UnRegisterAction(BackKeyActionType::Tutorial); });
  events.steps.OnPreStart().Subscribe(lifetime_, [this](const TutorialPtr& step) { input_.EnableInput(step->CanInput()); });
  events.steps.OnStart().Subscribe(lifetime_, [this](const TutorialPtr& step) {
    input_.EnableInput(HighlightsNothing(step));
    ShowGuidance(step);
  });
  events.steps.OnPreEnd().Subscribe(lifetime_, [this](const TutorialPtr&) { input_.EnableInput(false); });

  // Every open feature lesson is handed over at once, and most wait long. A waiting step may not lock the screen of another
  // lesson, nor one that the player must leave to reach its own: only a step of the lesson that holds the display does. Nor
  // may it lock the title, or whatever scene comes as its own goes, where it can never start: the step before it may have
  // ended as the player left, and it would hold the input there for good, with the back key refused. It waits with the input
  // free until the player is back and it starts.
  const IAdditionalTutorial& additional = events.additional;
  events.additionalSteps.OnPreStart().Subscribe(lifetime_, [this, &additional](const TutorialPtr& step) {
    if (additional.HoldsDisplay(step) && IsLessonScreen()) input_.EnableInput(step->CanInput());
  });
  events.additionalSteps.OnStart().Subscribe(lifetime_, [this](const TutorialPtr& step) {
    input_.EnableInput(HighlightsNothing(step));
    ShowGuidance(step);
  });
  events.additionalSteps.OnPreEnd().Subscribe(lifetime_, [this](const TutorialPtr&) { input_.EnableInput(true); });
  BlockBackKey(events.additionalGroups.OnStart().AsEvent(), events.additionalGroups.OnEnd().AsEvent(),
               BackKeyActionType::AdditionalTutorial);

  events.errors.OnFailed().Subscribe(lifetime_, [this](const Api::Model::Error&) { OnFailed(); });
  events.errors.OnPauseCanceled().Subscribe(lifetime_, [this] { OnPauseCanceled(); });
}

bool CommonGameTutorial::IsLessonScreen() const {
  // During a change of scene the name is still the one being left, while the input may already be the next one's.
  if (scenes_.IsLoading()) return false;
  const std::string scene = scenes_.SceneName();
  return scene == EnumName(App::Scene::Home) || scene == EnumName(App::Scene::InGame);
}

void CommonGameTutorial::BlockBackKey(const Stream<>& from, const Stream<>& until, BackKeyActionType type) {
  from.Subscribe(lifetime_, [this, type] {
    backKey_.RegisterAction(lifetime_, type, [this](const App::BackKey::BackKeyActionPtr&) { backKey_.ShowToast(); });
  });
  until.Subscribe(lifetime_, [this, type] { backKey_.UnRegisterAction(type); });
}

void CommonGameTutorial::ShowGuidance(const TutorialPtr& step) {
  if (const auto message = step->TutorialMessage()) {
    renderers_.messages.Render(std::make_shared<Common::Model::CloseMessageParameters>(message->Title, message->Message, "閉じる",
                                                                                       false, MessageFontSize, true));
  } else if (auto pages = step->TutorialPictureMessage()) {
    renderers_.pictures.Render(std::make_shared<Model::PictureTutorialParameters>(std::move(*pages)));
  }
}

void CommonGameTutorial::OnFailed() {
  // The error modal must answer, whatever the step allows.
  isConnectFailed_ = true;
  tmpInputEnabled_ = input_.IsInputEnabled();
  input_.EnableInput(true);
}

void CommonGameTutorial::OnPauseCanceled() {
  if (!std::exchange(isConnectFailed_, false)) return;
  input_.EnableInput(tmpInputEnabled_);
}

OutGameTutorial::OutGameTutorial(const ITutorialObservable& steps,
                                 Notification::UseCase::IUnitNewGetNotificationTutorial& newUnits,
                                 App::SceneManager::ISceneSystem& scenes, App::Scenario::IAdventureManager& story)
    : newUnits_(newUnits), scenes_(scenes), story_(story) {
  steps.OnPreStart().Subscribe(lifetime_, [this](const TutorialPtr& step) {
    if (step->TutorialType() == TutorialType::VorlanStrondSelectTutorial01) scenes_.LoadScene(App::Scene::VorlanStrond);
  });
  steps.OnStart().Subscribe(lifetime_, [this](const TutorialPtr& step) { OnStarted(step); });
}

void OutGameTutorial::OnStarted(const TutorialPtr& step) {
  switch (step->TutorialType()) {
    case TutorialType::IntroScenarioTutorial:
      return PlayStory("tutorial_quest_0_1_1", "見知らぬ光景に戸惑う青年。\nそんな彼に、謎の男が操る巨大な影が襲いかかる。",
                       EnumName(App::Scene::Title));
    case TutorialType::SummaryTutorial02:
      return PlayStory("main_quest_1_1_1",
                       "崩壊した世界で目覚めた記憶喪失の青年は、謎の少女と出会う。\n絶体絶命の危機の中で、彼の記憶の一部が蘇る。",
                       EnumName(App::Scene::Home));
    case TutorialType::FirstTeamSettingTutorial01:
      return newUnits_.AddNewUnitId(FirstUnitId);
    default:
      return;
  }
}

void OutGameTutorial::PlayStory(std::string label, std::string summary, std::string nextScene) {
  App::Scenario::ScenarioQueue scenes;
  scenes.Enqueue({.ScenarioType = App::Scenario::ScenarioType::BeforeStory,
                  .ScenarioLabel = std::move(label),
                  .SummaryText = std::move(summary)});
  story_.PlayScenarios({.ScenarioParameters = scenes,
                        .Timing = App::Scenario::ScenarioPlayTiming::Start,
                        .IsResumeBgm = false,
                        .NextScene = std::move(nextScene)});
}

}  // namespace Vorlan::Domain::Tutorial::System::UseCase
