#pragma once

#include <string>

#include "Domain/InGame/Model/Flow/InGameMode.h"
#include "Engine/Graphics/WorldRenderers.h"
#include "Engine/Scene/SceneObject.h"
#include "Presentation/InGame/Vocabulary.h"

namespace Vorlan::inline Core {
class FrameLoop;
}

namespace Vorlan::Presentation::InGame::View {

/// A word, a number or both, which rise, hold, fade and destroy themselves. The template gives each kind its look and its moves.
class ReceivedDamageText final : public Engine::Component {
 public:
  void Initialize(const Battle::IReadOnlyInGameModeStatus& status, const Battle::IInGameTime& time, const FrameLoop& loop);
  void Show(const std::string& effect, const std::string& value);
  /// These hide and freeze it, and undo that.
  void Pause() { SetPaused(true); }
  void Resume() { SetPaused(false); }

 private:
  void SetPaused(bool isPaused);
  [[nodiscard]] float GetDeltaTime() const;
  void Update() override;

  Engine::OptionalRef<Engine::TextRenderer> effectText_{this, "effectText"};
  Engine::OptionalRef<Engine::TextRenderer> valueText_{this, "valueText"};
  /// What rises.
  Engine::Ref<Engine::SceneObject> mover_{this, "mover"};
  Engine::Field<float> upPos_{this, "upPos", 0.5f};
  Engine::Field<float> upTime_{this, "upTime", 0.1f};
  /// The second move, which also goes up. A text without one sets its time to 0.
  Engine::Field<float> downPos_{this, "downPos", 0.5f};
  Engine::Field<float> downTime_{this, "downTime", 0.1f};
  Engine::Field<float> holdTime_{this, "holdTime", 0.3f};
  Engine::Field<float> textFadeTime_{this, "textFadeTime", 0.3f};

  enum class Phase { Up, Down, Hold, Fade, Over };
  /// One frame of the moves, in the text's own time.
  void Step();
  [[nodiscard]] float Length(Phase phase) const;
  void SetAlpha(float alpha);

  const Battle::IReadOnlyInGameModeStatus* status_ = nullptr;
  const Battle::IInGameTime* time_ = nullptr;
  const FrameLoop* loop_ = nullptr;
  Phase phase_ = Phase::Up;
  /// Time into the current move.
  float t_ = 0;
  bool isPause_ = false;
};

}  // namespace Vorlan::Presentation::InGame::View
