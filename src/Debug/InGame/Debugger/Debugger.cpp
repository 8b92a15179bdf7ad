#include "Debug/InGame/Debugger/Debugger.h"

#include "App/Context/Context.h"
#include "Core/Format.h"
#include "Core/FrameLoop.h"
#include "Core/Log.h"
#include "Domain/InGame/Model/Combat/UnitAttackStatus.h"
#include "Domain/InGame/Model/Placement/AllyPlacement.h"
#include "Engine/Host/Host.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Stage.h"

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
VORLAN_COMPONENT(AllyAttackRangeVisualizer);
VORLAN_COMPONENT(AllySearchRangeVisualizer);

Engine::SceneObject& RangeVisualizer::Layer() {
  if (!layer_) {
    auto layer = Engine::SceneObject::CreateDormant(Object().Name() + "Circles");
    Engine::Scene* scene = Object().GetScene();
    layer_ = scene ? &scene->Adopt(std::move(layer)) : &Object().Adopt(std::move(layer));
  }
  return *layer_;
}

Engine::SceneObject& RangeVisualizer::AddCircle(const Domain::InGame::Model::IAllyUnit& ally) {
  Engine::SceneObject& circle = circle_->Instantiate(Layer());
  circle.SetActive(isOn_);
  instances_.emplace_back(circle);
  // Only the first departure counts; the circle is gone by the next.
  // The circle may outlive the visualizer until the end of the frame in which the battle scene goes.
  ally.OnDespawned().Take(1).Subscribe(circle.GetLifetime(),
                                       [self = Engine::Handle<RangeVisualizer>(*this), handle = Engine::Handle(circle)](auto) {
                                         if (self) std::erase(self->instances_, handle);
                                         if (handle) handle->Destroy();
                                       });
  return circle;
}

void RangeVisualizer::Place(Engine::SceneObject& circle, Domain::InGame::Model::Position position) {
  circle.SetLocalPosition(position.ToVector3());
}

void RangeVisualizer::Size(Engine::SceneObject& circle, Domain::InGame::Model::Pixel range) {
  circle.SetLocalScale(2 * range.UnitNum());
}

void RangeVisualizer::SetOn(bool isOn) {
  isOn_ = isOn;
  for (const auto& circle : instances_) {
    if (circle) circle->SetActive(isOn);
  }
}

void RangeVisualizer::OnDestroy() {
  if (layer_) layer_->Destroy();
}

void AllyAttackRangeVisualizer::Construct(Domain::InGame::UseCase::IAllySpawner& spawner) {
  spawner.OnSpawnedMelee().Subscribe(lifetime_, [this](const auto& spawned) { Follow(*spawned.Unit); });
  spawner.OnSpawnedShooter().Subscribe(lifetime_, [this](const auto& spawned) { Follow(*spawned.Unit); });
}

void AllyAttackRangeVisualizer::Follow(const Domain::InGame::Model::IAllyUnit& ally) {
  Engine::SceneObject& circle = AddCircle(ally);
  // Both are reactive, so each also applies at once.
  ally.Position().Subscribe(circle.GetLifetime(), [&circle](Domain::InGame::Model::Position at) { Place(circle, at); });
  ally.AttackAreaStatus().AffectedAttackArea().Subscribe(
      circle.GetLifetime(), [&circle](Domain::InGame::Model::AttackArea area) { Size(circle, area.Value()); });
}

void AllySearchRangeVisualizer::Construct(Domain::InGame::UseCase::IAllySpawner& spawner) {
  spawner.OnSpawnedCharge().Subscribe(lifetime_, [this](const auto& spawned) {
    const Domain::InGame::Model::IAllyCharger& charger = *spawned.Unit;
    Engine::SceneObject& circle = AddCircle(charger);
    Place(circle, charger.Placement().OriginPosition());
    Size(circle, charger.SearchRange().Value());
    if (spawned.CompleteRelocationNotifier) {
      spawned.CompleteRelocationNotifier->OnNotice().Subscribe(
          circle.GetLifetime(), [&circle, &charger] { Place(circle, charger.Placement().OriginPosition()); });
    }
  });
}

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
