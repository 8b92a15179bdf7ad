#include "Debug/InGame/Debugger/Debugger.h"

#include "App/Context/Context.h"
#include "Core/Format.h"
#include "Core/FrameLoop.h"
#include "Core/Log.h"
#include "Engine/Host/Host.h"
#include "Engine/Input/Input.h"

namespace Vorlan::Debug::InGame::Debugger {

VORLAN_COMPONENT(DebugViewChanger);
VORLAN_COMPONENT(DamageOf5PercentForEnemiesButton);
VORLAN_COMPONENT(DamageOf5PercentForEnemiesWithFortsButton);
VORLAN_COMPONENT(EnemyDestroyButton);
VORLAN_COMPONENT(EnemyDestroyWithoutFortButton);
VORLAN_COMPONENT(FpsChangerButton);
VORLAN_COMPONENT(ReloadSceneButton);
VORLAN_COMPONENT(TimeScaleSlider);

/// Offers the battle's development aids to the overlay's tools.
class InGameDebugInstaller final : public App::Context::Installer {
  void InstallBindings(Container& container) override {
    container.BindEach<Domain::InGame::UseCase::DestroyAllEnemies, Domain::InGame::UseCase::DamageOf5PercentForEnemies>();
  }
};
VORLAN_COMPONENT(InGameDebugInstaller);

void DebugViewChanger::Start() {
  closeButton_->OnClick().Subscribe(lifetime_, [this] { OnChanged(false); });
  OnChanged(isOn_);
}

void DebugViewChanger::Update() {
  if (isOn_) return;
  const auto touches = Engine::Input::Current().Touches();
  const auto down = std::ranges::count_if(touches, [](const Engine::Touch& touch) { return !touch.IsOver(); });
  if (down != 3) {
    isTapped_ = false;
    return;
  }
  const double now = FrameLoop::Current().Time(TimeMode::Unscaled);
  if (!isTapped_) {
    isTapped_ = true;
    tapTime_ = now;
  } else if (now - tapTime_ > HoldSeconds) {
    OnChanged(true);
  }
}

void DebugViewChanger::OnChanged(bool isOn) {
  isOn_ = isOn;
  isTapped_ = false;
  for (Engine::SceneObject* child : Object().Children()) child->SetActive(isOn);
}

void FpsChangerButton::Awake() {
  Object().Require<Engine::Button>().OnClick().Subscribe(lifetime_, [this] { OnClick(); });
  Show();
}

void FpsChangerButton::OnClick() {
  Engine::Host& host = Engine::Host::Current();
  host.SetTargetFrameRate(NextFrameRate(host.TargetFrameRate()));
  Show();
}

void FpsChangerButton::Show() {
  Object().Require<Engine::Button>().SetText(Format("NowFPS: {0}", Engine::Host::Current().TargetFrameRate()));
}

void ReloadSceneButton::OnClick() {
  const std::string name = Engine::Stage::Current().ActiveScene().Name();
  Log::Info("ReloadSceneButton: {}", name);
  scenes_->Load(name);
}

void TimeScaleSlider::Awake() {
  slider_->OnValueChanged().Subscribe(lifetime_, [this](float value) { Apply(value); });
  resetButton_->OnClick().Subscribe(lifetime_, [this] {
    slider_->SetValueWithoutNotify(1);
    Apply(1);
  });
  const float now = FrameLoop::Current().TimeScale();
  slider_->SetValueWithoutNotify(now);
  Apply(now);
}

void TimeScaleSlider::Apply(float value) {
  FrameLoop::Current().SetTimeScale(value);
  text_->SetText(Format("Time Scale : {0:F2}", value));
}

}  // namespace Vorlan::Debug::InGame::Debugger
