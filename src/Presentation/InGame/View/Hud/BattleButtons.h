#pragma once

#include <string>

#include "Domain/InGame/Model/Flow/InGameMode.h"
#include "Domain/InGame/Model/Flow/InGameTime.h"
#include "Domain/InGame/Model/Flow/Quest.h"
#include "Domain/InGame/Model/Flow/WaveCollection.h"
#include "Domain/InGame/Model/Skill/SkillAutoMode.h"
#include "Domain/InGame/UseCase/Flow/TimeScaleController.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"
#include "Presentation/InGame/Vocabulary.h"

namespace Vorlan::Engine {
class Application;
}

// The banner that opens a battle, and the buttons that stay on screen while it is played.
namespace Vorlan::Presentation::InGame::View {

/// The start banner, with what the player must do to win. Its end starts the battle.
class StartAnimator final : public Engine::Component {
 public:
  static constexpr const char* ClearAllWaveForUnitAndFortText = "エネミー拠点とエネミーの全滅";
  static constexpr const char* ClearAllWaveForUnitText = "エネミーの全滅";
  static constexpr const char* ClearAllWaveForFortText = "エネミー拠点の全滅";
  static constexpr const char* DefeatAllBossText = "ボスの全滅";
  static constexpr const char* TimeUpText = "制限時間まで防衛ラインを守る";
  static constexpr const char* StateName = "BattleStart_Animation";

  void Construct(const Battle::IQuest& quest, const Battle::IWaveCollection& waves);

  /// Fires once for every banner that has played to its end.
  [[nodiscard]] Stream<> OnStartAnimationEnd() const { return ended_; }
  /// Shows the loading mark in place of the banner.
  void Initialize();
  /// Plays the banner from its first frame, also when it is already playing.
  void PlayAnimation();

 private:
  /// Empty where the waves say nothing of what is to be defeated.
  [[nodiscard]] std::string ClearConditionText() const;

  Subject<> ended_;
  const Battle::IQuest* quest_ = nullptr;
  const Battle::IWaveCollection* waves_ = nullptr;
  Lifetime exit_;
  Engine::Ref<Engine::Animator> animator_{this, "animator"};
  Engine::Ref<Engine::SceneObject> loading_{this, "loading"};
  Engine::Ref<Engine::Label> clearConditionText_{this, "clearConditionText"};
};
using IStartAnimator = StartAnimator;

/// Pauses the battle. It shows only in play; the key P and leaving the app press it too.
class PauseButton final : public Engine::Component {
 public:
  void Construct(const Battle::IReadOnlyInGameModeStatus& status, const Engine::Application& application);

  [[nodiscard]] Stream<> OnClickPause() const { return clicked_; }
  void OnResume() { SetActive(true); }
  void SetActive(bool active) { Object().SetActive(active); }
  /// Greys the button while a press on it would reach nothing.
  void SetInteractable(bool answers) { button_->SetInteractable(answers); }

 private:
  Subject<> clicked_;
  Engine::Ref<Engine::Button> button_{this, "button"};
};
using IPauseButtonView = PauseButton;

/// The panel of a paused battle: play on, start again, or give up.
class PauseView final : public Engine::Component {
 public:
  [[nodiscard]] Stream<> OnResume() const { return resumed_; }
  [[nodiscard]] Stream<> OnGiveup() const { return giveUpButton_->OnClick(); }
  [[nodiscard]] Stream<> OnRetry() const { return retryButton_->OnClick(); }
  void OnPause() { view_->SetActive(true); }

 private:
  void Awake() override;

  Subject<> resumed_;
  Engine::Ref<Engine::SceneObject> view_{this, "view"};
  Engine::Ref<Engine::Button> resumeButton_{this, "resumeButton"};
  Engine::Ref<Engine::Button> giveUpButton_{this, "giveUpButton"};
  Engine::Ref<Engine::Button> retryButton_{this, "retryButton"};
};
using IPauseView = PauseView;

/// Cycles the player's battle speed through 1, 2 and 3. A battle that stands still or is slowed for aiming stays so.
class SpeedChangeButton final : public Engine::Component {
 public:
  void Construct(Domain::InGame::UseCase::ITimeScaleController& speed);

 private:
  void Refresh();

  Domain::InGame::UseCase::ITimeScaleController* speed_ = nullptr;
  Engine::Ref<Engine::Button> button_{this, "button"};
  Engine::Ref<Engine::Label> speedText_{this, "speedText"};
  Engine::Ref<Engine::SceneObject> speed1_{this, "speed1"};
  Engine::Ref<Engine::SceneObject> speed2_{this, "speed2"};
  Engine::Ref<Engine::SceneObject> speed3_{this, "speed3"};
};

/// Switches the heroes' own use of their active skills on and off.
class SkillAutoButton final : public Engine::Component {
 public:
  void Construct(Battle::ISkillAutoMode& autoMode);

 private:
  Engine::Ref<Engine::Button> button_{this, "button"};
  Engine::Ref<Engine::SceneObject> active_{this, "active"};
};

/// Fades the whole screen from one colour to another in battle time, for the enemies' behaviour.
class ScreenFade final : public Engine::Component {
 public:
  void Construct(const Battle::IInGameTime& time);

  void StartFade(Color from, Color to, float duration, float delay);

 private:
  Routine Fade(Color from, Color to);

  const Battle::IInGameTime* time_ = nullptr;
  float delay_ = 0;
  float duration_ = 1;
  Lifetime fading_;
  Engine::OptionalRef<Engine::Image> fadeImage_{this, "fadeImage"};
};

}  // namespace Vorlan::Presentation::InGame::View
