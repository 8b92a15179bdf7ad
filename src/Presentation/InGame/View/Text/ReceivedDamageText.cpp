/*
 * Plays a floating text through a fixed run of timed moves, then destroys its object. Initialize
 * has to come before Show, because the clock is picked from the pointers it stores and without
 * them no time passes. Show sets the words and takes the first step, Update takes one more per
 * frame, and both go through Step, which alone changes the phase.
 */
#include "Presentation/InGame/View/Text/ReceivedDamageText.h"

#include "Core/FrameLoop.h"
#include "Domain/InGame/Model/Flow/InGameTime.h"

namespace Vorlan::Presentation::InGame::View {

using Battle::InGameMode;

VORLAN_COMPONENT(ReceivedDamageText);

void ReceivedDamageText::Initialize(const Battle::IReadOnlyInGameModeStatus& status, const Battle::IInGameTime& time,
                                    const FrameLoop& loop) {
  status_ = &status;
  time_ = &time;
  loop_ = &loop;
}

void ReceivedDamageText::Show(const std::string& effect, const std::string& value) {
  if (effectText_) effectText_->SetText(effect);
  if (valueText_) valueText_->SetText(value);
  Step();  // The first frame of the moves is the one that shows it.
}

void ReceivedDamageText::SetPaused(bool isPaused) {
  isPause_ = isPaused;
  // Resuming switches on every renderer beneath the object, whatever its state was before the
  // pause.
  for (auto* renderer : Object().GetComponentsInChildren<Engine::Renderer>(Engine::Inactive::Include))
    renderer->SetEnabled(!isPaused);
}

float ReceivedDamageText::GetDeltaTime() const {
  if (!status_ || isPause_) return 0;
  switch (status_->Mode().Value()) {
    case InGameMode::Pause:
      return 0;
    // These modes take the frame loop's delta, so the text's moves do not hang on what the battle
    // clock reports.
    case InGameMode::End:
    case InGameMode::SpecialSkillEffect:
    case InGameMode::SpecialSkillEffectMovie:
      return loop_->DeltaTime();
    default:
      return time_->DeltaTime();
  }
}

void ReceivedDamageText::Update() { Step(); }

float ReceivedDamageText::Length(Phase phase) const {
  switch (phase) {
    case Phase::Up:
      return upTime_;
    case Phase::Down:
      return downTime_;
    case Phase::Hold:
      return holdTime_;
    case Phase::Fade:
      return textFadeTime_;
    case Phase::Over:
      break;
  }
  return 0;
}

// Each move takes whole frames and lands on its goal, and the next begins at the frame after: what a move's last frame
// overshoots is not carried over.
void ReceivedDamageText::Step() {
  if (phase_ == Phase::Over) return;
  const float delta = GetDeltaTime();
  while (phase_ != Phase::Over) {
    // With a length of 0.1 and frames of 0.04, a move takes three steps, the last at 0.12 with its
    // share clamped to 1. A move of length 0 skips this block and lands on its goal in the same
    // call.
    if (t_ < Length(phase_)) {
      t_ += delta;
      const float share = Clamp01(t_ / Length(phase_));
      switch (phase_) {
        case Phase::Up:
          mover_->SetLocalPosition({0, share * upPos_, 0});
          SetAlpha(t_ * 0.2f / upTime_ + 0.8f);
          break;
        case Phase::Down:
          mover_->SetLocalPosition({0, upPos_ + share * downPos_, 0});
          break;
        case Phase::Fade:
          SetAlpha(1 - t_ / textFadeTime_);
          break;
        default:
          break;
      }
      return;
    }
    if (phase_ == Phase::Up) mover_->SetLocalPosition({0, upPos_, 0});
    if (phase_ == Phase::Down) mover_->SetLocalPosition({0, upPos_ + downPos_, 0});
    // Relies on Phase being declared in playing order, with Over last.
    phase_ = static_cast<Phase>(static_cast<int>(phase_) + 1);
    t_ = 0;
  }
  Object().Destroy();
}

void ReceivedDamageText::SetAlpha(float alpha) {
  for (Engine::TextRenderer* text : {effectText_.Get(), valueText_.Get()}) {
    if (text) text->SetAlpha(Clamp01(alpha));
  }
}

}  // namespace Vorlan::Presentation::InGame::View
