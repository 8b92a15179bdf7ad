/*
 * Runs the start banner, the pause button with its panel, the speed and skill buttons, and a
 * screen fade. The buttons take their model through Construct and tie their subscriptions to
 * lifetime_; a press becomes an event for pausing, and a call on the model for speed and skills.
 * The banner and the fade are started by a call instead, and each has a lifetime of its own that a
 * restart renews. Construct must come before a fade, which reads the battle clock it hands over.
 */
#include "Presentation/InGame/View/Hud/BattleButtons.h"

#include "Core/Log.h"
#include "Engine/Device/Application.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/Scene/Stage.h"

namespace Vorlan::Presentation::InGame::View {

VORLAN_COMPONENT(StartAnimator);
VORLAN_COMPONENT(PauseButton);
VORLAN_COMPONENT(PauseView);
VORLAN_COMPONENT(SpeedChangeButton);
VORLAN_COMPONENT(SkillAutoButton);
VORLAN_COMPONENT(ScreenFade);

void StartAnimator::Construct(const Battle::IQuest& quest, const Battle::IWaveCollection& waves) {
  quest_ = &quest;
  waves_ = &waves;
}

void StartAnimator::Initialize() {
  animator_->Object().SetActive(false);
  loading_->SetActive(true);
}

void StartAnimator::PlayAnimation() {
  exit_.Clear();  // A banner that starts over does not end the one before it.
  loading_->SetActive(false);
  animator_->Object().SetActive(true);
  animator_->Play(StateName);
  // With no condition to tell, the label keeps the text it had.
  if (const std::string text = ClearConditionText(); !text.empty()) clearConditionText_->SetText(text);
  // First() limits this to one exit per play, and the banner is hidden before listeners hear of
  // its end.
  animator_->OnStateExit(StateName).First().Subscribe(exit_.Renew(), [this] {
    animator_->Object().SetActive(false);
    ended_.OnNext();
  });
}

std::string StartAnimator::ClearConditionText() const {
  if (!quest_) return {};
  using Domain::Master::Model::QuestClearType;
  switch (quest_->ClearType()) {
    case QuestClearType::ClearAllWave: {
      // With 12 enemies and no forts only the enemy text fits; with neither, the result is empty
      // and PlayAnimation leaves the label alone.
      const bool hasUnits = waves_->TotalEnemyCount() > 0;
      const bool hasForts = waves_->TotalFortCount() > 0;
      if (hasUnits && hasForts) return ClearAllWaveForUnitAndFortText;
      if (hasUnits) return ClearAllWaveForUnitText;
      return hasForts ? ClearAllWaveForFortText : "";
    }
    case QuestClearType::DefeatAllBoss:
      return DefeatAllBossText;
    case QuestClearType::TimeUp:
      return TimeUpText;
  }
  return {};
}

void PauseButton::Construct(const Battle::IReadOnlyInGameModeStatus& status, const Engine::Application& application) {
  status.Mode().Subscribe(lifetime_, [this](Battle::InGameMode mode) { SetActive(mode == Battle::InGameMode::Play); });
  button_->OnClick().Subscribe(lifetime_, [this] { clicked_.OnNext(); });
  Loop().OnUpdate().Subscribe(lifetime_, [this] {
    // The update loop is not the button's own click, so a hidden button has to be ruled out here,
    // or P would pause outside play.
    if (Object().ActiveInHierarchy() && GetStage().Events().GetInput().WasPressed(Engine::Key::P)) clicked_.OnNext();
  });
  application.OnPause().Subscribe(lifetime_, [this](bool isPaused) {
    if (isPaused && Object().ActiveInHierarchy()) clicked_.OnNext();
  });
}

void PauseView::Awake() {
  view_->SetActive(false);
  resumeButton_->OnClick().Subscribe(lifetime_, [this] {
    // The panel closes before resumed_ fires, so listeners find it already hidden.
    view_->SetActive(false);
    resumed_.OnNext();
  });
}

void SpeedChangeButton::Construct(Domain::InGame::UseCase::ITimeScaleController& speed) {
  speed_ = &speed;
  button_->OnClick().Subscribe(lifetime_, [this] {
    speed_->CycleSpeed();
    Refresh();
  });
  Refresh();
}

void SpeedChangeButton::Refresh() {
  const int speed = speed_->Speed();
  speed1_->SetActive(speed == 1);
  speed2_->SetActive(speed == 2);
  speed3_->SetActive(speed == 3);
  speedText_->SetText("×" + std::to_string(speed));
}

void SkillAutoButton::Construct(Battle::ISkillAutoMode& autoMode) {
  autoMode.Enabled().Subscribe(lifetime_, [this](bool enabled) { active_->SetActive(enabled); });
  // The mode is read at the moment of the click, so a change made elsewhere is flipped correctly
  // too. It is held by reference and must outlive this subscription.
  button_->OnClick().Subscribe(lifetime_, [&autoMode] { autoMode.ChangeTo(!autoMode.Enabled().Value()); });
}

void ScreenFade::Construct(const Battle::IInGameTime& time) {
  time_ = &time;
  if (!fadeImage_) return Log::Error("Fade Image is not assigned in the inspector.");
  fadeImage_->SetColor(Color::Clear());
}

void ScreenFade::StartFade(Color from, Color to, float duration, float delay) {
  delay_ = delay;
  duration_ = duration;
  Vorlan::Start(fading_.Renew(), Fade(from, to));
}

Routine ScreenFade::Fade(Color from, Color to) {
  // Waits in battle time, so a stopped battle clock also holds the delay. A delay of zero or less
  // skips the wait.
  for (float waited = 0; delay_ > 0 && waited < delay_; waited += time_->DeltaTime()) co_await Next(Loop().After());
  if (!fadeImage_) co_return;
  fadeImage_->SetColor(from);
  for (float elapsed = 0;;) {
    elapsed += time_->DeltaTime();
    // Leaving before the division means a duration of 0 goes straight to the final colour. With a
    // duration of 2, an elapsed 0.5 gives a quarter of the way.
    if (elapsed >= duration_) break;
    fadeImage_->SetColor(Lerp(from, to, elapsed / duration_));
    co_await Next(Loop().After());
  }
  fadeImage_->SetColor(to);
}

}  // namespace Vorlan::Presentation::InGame::View
