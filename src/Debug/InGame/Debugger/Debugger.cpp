/*
 * Lets a developer inspect and shortcut a running battle from an overlay. The visualizers draw a
 * circle for each hero that a spawner announces, in a layer of the scene, and tie the circle's
 * subscriptions to its own lifetime. The root component opens the overlay on a three-finger hold
 * and switches its direct children. The button and slider tools act on the host, the frame loop or
 * the scene manager, then redraw their labels. The ailment view remembers the unit that a summary
 * panel announces and reads its onset points each frame while it is switched on.
 */
#include "Debug/InGame/Debugger/Debugger.h"

#include "App/Context/Context.h"
#include "Core/Format.h"
#include "Core/FrameLoop.h"
#include "Core/Log.h"
#include "Domain/InGame/Model/Ally/AllyUnit.h"
#include "Domain/InGame/Model/Combat/UnitAttackStatus.h"
#include "Domain/InGame/Model/Enemy/EnemyFort.h"
#include "Domain/InGame/Model/Enemy/EnemyUnit.h"
#include "Domain/InGame/Model/Placement/AllyPlacement.h"
#include "Domain/Skill/Model/EffectPhrases.h"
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
VORLAN_COMPONENT(DebugSummaryDetailDisorderView);

/// Offers the battle's development aids to the overlay's tools.
class InGameDebugInstaller final : public App::Context::Installer {
  // The four cheat buttons take these two use cases in Construct, so the overlay needs this
  // installer for them to have anything to call.
  void InstallBindings(Container& container) override {
    container.BindEach<Domain::InGame::UseCase::DestroyAllEnemies, Domain::InGame::UseCase::DamageOf5PercentForEnemies>();
  }
};
VORLAN_COMPONENT(InGameDebugInstaller);
VORLAN_COMPONENT(AllyAttackRangeVisualizer);
VORLAN_COMPONENT(AllySearchRangeVisualizer);

// Made on first use and kept by handle. Without a scene to adopt it, the layer goes under the
// visualizer's own object.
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
  // A hero may spawn while the tools are hidden, so a new circle takes the current state rather
  // than waiting for the next switch.
  circle.SetActive(isOn_);
  instances_.emplace_back(circle);
  // Only the first departure counts; the circle is gone by the next.
  // The circle may outlive the visualizer until the end of the frame in which the battle scene goes.
  ally.OnDespawned().Take(1).Subscribe(circle.GetLifetime(),
                                       [self = Engine::Handle<RangeVisualizer>(*this), handle = Engine::Handle(circle)](auto) {
                                         // Dropping the handle keeps CircleCount equal to the
                                         // heroes still on the field and keeps SetOn from walking
                                         // over circles that are gone.
                                         if (self) std::erase(self->instances_, handle);
                                         if (handle) handle->Destroy();
                                       });
  return circle;
}

void RangeVisualizer::Place(Engine::SceneObject& circle, Domain::InGame::Model::Position position) {
  circle.SetLocalPosition(position.ToVector3());
}

void RangeVisualizer::Size(Engine::SceneObject& circle, Domain::InGame::Model::Pixel range) {
  // The scale spans the whole circle while the range is its radius, hence the doubling: a range of
  // 1.5 units gives a scale of 3.
  circle.SetLocalScale(2 * range.UnitNum());
}

void RangeVisualizer::SetOn(bool isOn) {
  isOn_ = isOn;
  for (const auto& circle : instances_) {
    if (circle) circle->SetActive(isOn);
  }
}

// The layer usually hangs under the scene and not under this object, so it has to be destroyed by
// hand. It takes all the circles with it.
void RangeVisualizer::OnDestroy() {
  if (layer_) layer_->Destroy();
}

void AllyAttackRangeVisualizer::Construct(Domain::InGame::UseCase::IAllySpawner& spawner) {
  spawner.OnSpawnedMelee().Subscribe(lifetime_, [this](const auto& spawned) { Follow(*spawned.Unit); });
  spawner.OnSpawnedShooter().Subscribe(lifetime_, [this](const auto& spawned) { Follow(*spawned.Unit); });
}

void AllyAttackRangeVisualizer::Follow(const Domain::InGame::Model::IAllyUnit& ally) {
  // The lambdas below hold the circle by reference. That works because their subscriptions end
  // with the circle's own lifetime, not with the visualizer's.
  Engine::SceneObject& circle = AddCircle(ally);
  // Both are reactive, so each also applies at once.
  ally.Position().Subscribe(circle.GetLifetime(), [&circle](Domain::InGame::Model::Position at) { Place(circle, at); });
  ally.AttackAreaStatus().AffectedAttackArea().Subscribe(
      circle.GetLifetime(), [&circle](Domain::InGame::Model::AttackArea area) { Size(circle, area.Value()); });
}

void AllySearchRangeVisualizer::Construct(Domain::InGame::UseCase::IAllySpawner& spawner) {
  // A charger's circle marks the point it was placed at, not where it currently stands, so its
  // position is not followed. The size is set once, at the spawn.
  spawner.OnSpawnedCharge().Subscribe(lifetime_, [this](const auto& spawned) {
    const Domain::InGame::Model::IAllyCharger& charger = *spawned.Unit;
    Engine::SceneObject& circle = AddCircle(charger);
    Place(circle, charger.Placement().OriginPosition());
    Size(circle, charger.SearchRange().Value());
    // The notifier is optional. Where there is one, the origin is read again on each notice,
    // because a relocation changes it.
    if (spawned.CompleteRelocationNotifier) {
      spawned.CompleteRelocationNotifier->OnNotice().Subscribe(
          circle.GetLifetime(), [&circle, &charger] { Place(circle, charger.Placement().OriginPosition()); });
    }
  });
}

void DebugViewChanger::Start() {
  closeButton_->OnClick().Subscribe(lifetime_, [this] { OnChanged(false); });
  // The flag is static and survives the scene, so this brings the children in line with what the
  // last battle left.
  OnChanged(isOn_);
}

void DebugViewChanger::Update() {
  // Once open, the overlay is closed by its button alone, so the touches need no watching.
  if (isOn_) return;
  const auto touches = GetStage().Events().GetInput().Touches();
  // Touches that have just ended can still be listed, so only those still down count. Exactly
  // three are needed: a second or a fourth finger state, such as 2 or 4 down, starts the hold
  // afresh.
  const auto down = std::ranges::count_if(touches, [](const Engine::Touch& touch) { return !touch.IsOver(); });
  if (down != 3) {
    isTapped_ = false;
    return;
  }
  // Unscaled time keeps the hold equally long whatever the time scale slider is set to.
  const double now = Loop().Time(TimeMode::Unscaled);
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
  // Only the children are switched. This object must stay active, or Update would no longer see
  // the gesture that opens them again.
  for (Engine::SceneObject* child : Object().Children()) child->SetActive(isOn);
}

void FpsChangerButton::Awake() {
  Object().Require<Engine::Button>().OnClick().Subscribe(lifetime_, [this] { OnClick(); });
  Show();
}

void FpsChangerButton::OnClick() {
  // A rate other than 30 or 60 goes to 30 first, so 120 gives 30, then 60. Show reads the rate
  // back from the host instead of assuming the one just set.
  host_->SetTargetFrameRate(NextFrameRate(host_->TargetFrameRate()));
  Show();
}

void FpsChangerButton::Show() { Object().Require<Engine::Button>().SetText(Format("NowFPS: {0}", host_->TargetFrameRate())); }

void ReloadSceneButton::OnClick() {
  const std::string name = GetStage().ActiveScene().Name();
  Log::Info("ReloadSceneButton: {}", name);
  scenes_->Load(name);
}

void TimeScaleSlider::Awake() {
  slider_->OnValueChanged().Subscribe(lifetime_, [this](float value) { Apply(value); });
  resetButton_->OnClick().Subscribe(lifetime_, [this] {
    // The slider is moved silently, so Apply has to be called by hand to change the speed and the
    // label.
    slider_->SetValueWithoutNotify(1);
    Apply(1);
  });
  // Starting from the loop's current scale keeps a speed that was set before this scene opened,
  // instead of forcing it back to 1.
  const float now = Loop().TimeScale();
  slider_->SetValueWithoutNotify(now);
  Apply(now);
}

void TimeScaleSlider::Apply(float value) {
  Loop().SetTimeScale(value);
  text_->SetText(Format("Time Scale : {0:F2}", value));
}

namespace {

std::string AilmentName(Domain::InGame::Model::DisorderType type) {
  // The cast goes by number, so each disorder type must keep the same number as its effect type,
  // or the names shown will be wrong.
  return Domain::Skill::Model::EffectPhrases::GetAilmentName(static_cast<Domain::Skill::Model::EffectType>(ToNumber(type)));
}

}  // namespace

// Each show event clears the previous unit first, so an event that carries null leaves nothing
// selected. Hiding either panel clears the selection too.
void DebugSummaryDetailDisorderView::Construct(const Presentation::InGame::View::IAllySummaryDetail& allySummary,
                                               const Presentation::InGame::View::IEnemySummaryDetail& enemySummary,
                                               const Domain::InGame::Model::IDeck& deck,
                                               Domain::InGame::Model::OnsetPointCollections& onsetPoints) {
  deck_ = &deck;
  onsetPointCollections_ = &onsetPoints;
  allySummary.OnShowAllyUnit().Subscribe(lifetime_, [this](const Domain::InGame::Model::IAllyUnit* ally) {
    Reset();
    if (!ally) return;
    allyUnit_ = ally;
    // The deck entry supplies the hero's name. A hero without an entry is still shown, under an
    // empty name.
    const Domain::InGame::Model::IDeckUnit* entry = deck_->Get(ally->Index());
    Remember(*ally, entry ? entry->UnitName() : "");
  });
  enemySummary.OnShowEnemyUnit().Subscribe(lifetime_, [this](const Domain::InGame::Model::IEnemyUnit* enemy) {
    Reset();
    if (!enemy) return;
    enemyUnit_ = enemy;
    Remember(*enemy, enemy->UnitName());
  });
  enemySummary.OnShowEnemyFort().Subscribe(lifetime_, [this](const Domain::InGame::Model::IEnemyFort* fort) {
    Reset();
    if (!fort) return;
    enemyFort_ = fort;
    Remember(*fort, fort->UnitName());
  });
  allySummary.OnHide().Subscribe(lifetime_, [this] { Reset(); });
  enemySummary.OnHide().Subscribe(lifetime_, [this] { Reset(); });
}

void DebugSummaryDetailDisorderView::Start() {
  disorderTypes_.clear();
  for (const auto type : EnumValues<Domain::InGame::Model::DisorderType>()) {
    // None is left out, so it can be neither listed nor chosen. The list must be filled before the
    // first draw below, which indexes into it.
    if (type != Domain::InGame::Model::DisorderType::None) disorderTypes_.push_back(type);
  }
  toggle_->OnValueChanged().Subscribe(lifetime_, [this](bool isOn) { ShowView(isOn); });
  ShowView(toggle_->IsOn());
  valueButton_->OnClick().Subscribe(lifetime_, [this] { NextAffectOnsetValue(); });
  typeButton_->OnClick().Subscribe(lifetime_, [this] { NextAffectOnsetType(); });
  affectButton_->OnClick().Subscribe(lifetime_, [this] { Affect(); });
  DrawAffectOnsetPoint();
  Reset();
}

void DebugSummaryDetailDisorderView::ShowView(bool isOn) {
  view_->SetActive(isOn);
  affectButtonsView_->SetActive(isOn);
}

// The empty index is what makes Update and Affect do nothing until a unit is shown again.
void DebugSummaryDetailDisorderView::Reset() {
  allyUnit_ = nullptr;
  enemyUnit_ = nullptr;
  enemyFort_ = nullptr;
  uniqueIndex_.reset();
  unitName_.clear();
  disorderText_->SetText("");
}

void DebugSummaryDetailDisorderView::Remember(const Domain::InGame::Model::ISkillEffectable& unit, std::string name) {
  // The index and name are kept by value, so the later reads and additions need not go through the
  // unit itself.
  uniqueIndex_ = unit.UnitIndex();
  unitName_ = std::move(name);
}

void DebugSummaryDetailDisorderView::Update() {
  if (!toggle_->IsOn() || !view_->ActiveSelf() || !uniqueIndex_ || !onsetPointCollections_) return;
  std::string text = Format(DisorderTextFormat, unitName_, uniqueIndex_->Value());
  for (const auto type : disorderTypes_) {
    // Read afresh each frame, so points gained in battle or through Affect show without any event.
    const int points = onsetPointCollections_->GetDisorderOnsetPoint(*uniqueIndex_, type);
    text += Format("{0} : {1}/10,000\n", AilmentName(type), FormatNumber(points, "N0"));
  }
  disorderText_->SetText(std::move(text));
  affectButtonsView_->SetActive(true);
}

void DebugSummaryDetailDisorderView::NextAffectOnsetValue() {
  // From 9000 the next step is 10000, which does not exceed the maximum and is kept. From there
  // 11000 would, so the choice wraps to 1000.
  affectOnsetValue_ =
      affectOnsetValue_ + AffectOnsetStep > AffectOnsetMax ? AffectOnsetStep : affectOnsetValue_ + AffectOnsetStep;
  DrawAffectOnsetPoint();
}

void DebugSummaryDetailDisorderView::NextAffectOnsetType() {
  // The check also keeps the remainder from dividing by zero when the list is empty.
  if (!disorderTypes_.empty()) affectOnsetTypeIndex_ = (affectOnsetTypeIndex_ + 1) % disorderTypes_.size();
  DrawAffectOnsetPoint();
}

void DebugSummaryDetailDisorderView::DrawAffectOnsetPoint() {
  if (disorderTypes_.empty()) return;
  affectOnsetPointText_->SetText(Format("{0}\n{1}付与", AilmentName(AffectOnsetType()), FormatNumber(affectOnsetValue_, "N0")));
}

void DebugSummaryDetailDisorderView::Affect() {
  // AffectOnsetType indexes the list without a check of its own, so an empty list must be turned
  // away here.
  if (!uniqueIndex_ || !onsetPointCollections_ || disorderTypes_.empty()) return;
  onsetPointCollections_->Add(AffectOnsetType(), *uniqueIndex_, Domain::InGame::Model::DisorderOnsetPoint(affectOnsetValue_));
}

}  // namespace Vorlan::Debug::InGame::Debugger
