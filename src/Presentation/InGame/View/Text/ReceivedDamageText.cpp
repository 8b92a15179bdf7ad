#include "Presentation/InGame/View/Text/ReceivedDamageText.h"

#include "Core/FrameLoop.h"
#include "Domain/InGame/Model/Flow/InGameTime.h"

namespace Vorlan::Presentation::InGame::View {

using Battle::InGameMode;

VORLAN_COMPONENT(ReceivedDamageText);

void ReceivedDamageText::Initialize(const Battle::IReadOnlyInGameModeStatus& status, const Battle::IInGameTime& time) {
  status_ = &status;
  time_ = &time;
}

void ReceivedDamageText::Show(const std::string& effect, const std::string& value) {
  if (effectText_) effectText_->SetText(effect);
  if (valueText_) valueText_->SetText(value);
}

void ReceivedDamageText::SetPaused(bool isPaused) {
  isPause_ = isPaused;
  for (auto* renderer : Object().GetComponentsInChildren<Engine::Renderer>(Engine::Inactive::Include))
    renderer->SetEnabled(!isPaused);
}

float ReceivedDamageText::GetDeltaTime() const {
  if (!status_ || isPause_) return 0;
  switch (status_->Mode().Value()) {
    case InGameMode::Pause:
      return 0;
    case InGameMode::End:
    case InGameMode::SpecialSkillEffect:
    case InGameMode::SpecialSkillEffectMovie:
      return FrameLoop::Current().DeltaTime();
    default:
      return time_->DeltaTime();
  }
}

void ReceivedDamageText::Update() {
  constexpr float FirstAlpha = 0.8f;
  age_ += GetDeltaTime();
  const auto progress = [this](float start, float length) {
    return length > 0 ? Clamp01((age_ - start) / length) : age_ >= start;
  };
  const float risen = progress(0, upTime_);
  const float faded = progress(upTime_ + downTime_ + holdTime_, textFadeTime_);

  mover_->SetLocalPosition({0, risen * upPos_ + progress(upTime_, downTime_) * downPos_, 0});
  for (Engine::TextRenderer* text : {effectText_.Get(), valueText_.Get()}) {
    if (text) text->SetAlpha(Lerp(FirstAlpha, 1, risen) - faded);
  }
  if (faded >= 1) Object().Destroy();
}

}  // namespace Vorlan::Presentation::InGame::View
