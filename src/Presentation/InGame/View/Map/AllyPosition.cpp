/*
 * Paints one placement point and loads its pictures and effects. Start requests the art through
 * routines whose callbacks fill in the icons as they arrive. While a sortie or relocation display
 * is on, LateUpdate repaints the marks each frame from the state of allyPlaces_, and the matching
 * End method returns the point to its neutral look.
 */
#include "Presentation/InGame/View/Map/AllyPosition.h"

#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Template/Template.h"
#include "Presentation/InGame/Service/InGameLayer.h"

namespace Vorlan::Presentation::InGame::View {
namespace {

using namespace Engine;

SceneObject& AddEffect(const Template& source, SceneObject& parent) {
  SceneObject& effect = source.Instantiate(parent);
  Service::SetRendererLayer(effect, Service::InGameLayer::StageObject);
  // Overrides the template's own offset and scale, so that the effect sits exactly on its parent.
  effect.SetLocalPosition({});
  effect.SetLocalScale(1);
  return effect;
}

}  // namespace

VORLAN_COMPONENT(MeleePosition);
VORLAN_COMPONENT(ShooterPosition);
VORLAN_COMPONENT(AnythingPosition);

void AllyPositionBase::Construct(Service::IAllyPositionResourceLoader& resourceLoader,
                                 Domain::User::Model::IReadUserPreferences& preferences) {
  resourceLoader_ = &resourceLoader;
  preferences_ = &preferences;
}

void AllyPositionBase::Awake() {
  // The model is given this id when it is first made, so the id has to be settled before GetModel
  // is called.
  id_ = Object().SiblingIndex();
  HideCost();
  SwitchTarget(false, false);
}

void AllyPositionBase::Start() {
  if (!resourceLoader_) return;
  const auto& loader = *resourceLoader_;
  const Color color = loader.GetPositionColor(attribute_);
  activeIcon_->SetColor(color);
  inactiveIcon_->SetColor(color.WithAlpha(attributeOffIconAlpha_));
  StartRoutine(loader.LoadUnitAttributeOnIcon(attribute_, [this](const SpritePtr& mark) {
    unitAttributeOnIcon_->SetSprite(mark);
    // Follows SetSprite, so that the prefetch does not run before the mark has its picture.
    PrefetchHighlights();
  }));
  StartRoutine(
      loader.LoadUnitAttributeOffIcon(attribute_, [this](const SpritePtr& mark) { unitAttributeOffIcon_->SetSprite(mark); }));
  StartRoutine(
      loader.LoadActiveVfx(attribute_, [this](const TemplatePtr& effect) { AddEffect(*effect, activeIcon_->Object()); }));
  // With light effects activeElementVfx_ stays empty, and ShowElementVfx then does nothing.
  if (preferences_->EffectLight()) return;
  StartRoutine(loader.LoadActiveElementVfx(attribute_, [this](const TemplatePtr& effect) {
    activeElementVfx_ = AddEffect(*effect, Object());
    activeElementVfx_->SetActive(false);
    // It bursts as a hero arrives on a point of its attribute, and its sparks are as new as the hero.
    HighlightsHeld().Ready([this] { Engine::PrefetchParticlesWithin(*activeElementVfx_); });
  }));
}

const std::shared_ptr<const Battle::IAllyPlace>& AllyPositionBase::GetModel() const {
  if (!model_) model_ = CreateModel();
  return model_;
}

void AllyPositionBase::LateUpdate() {
  // With neither display on, the marks are left alone. This lets the mark set by
  // StartShowCantSortiable stay until its End call.
  if (!isShowSortieable_ && !location_) return;
  const bool isFree = !allyPlaces_->IsPlaced(*GetModel()) && !allyPlaces_->IsReserved(*GetModel());
  // The sortie display wins if both are on, and it shows no cost.
  if (isShowSortieable_) {
    SwitchTarget(isFree, !isFree);
  } else if (isFree) {
    ShowCost(location_->Cost().Value());
    // Cost and affordability are read anew each frame, so the point changes its mark as soon as
    // the cost can be met.
    SwitchTarget(location_->IsCostEnough(), !location_->IsCostEnough());
  } else {
    HideCost();
    SwitchTarget(false, true);
  }
}

void AllyPositionBase::EndShowSortieable() {
  isShowSortieable_ = false;
  SwitchTarget(false, false);
}

void AllyPositionBase::EndShowRelocatable() {
  location_ = nullptr;
  // LateUpdate no longer touches the point once location_ is empty, so the cost must be hidden
  // here.
  HideCost();
  SwitchTarget(false, false);
}

void AllyPositionBase::ShowElementVfx() {
  if (!activeElementVfx_) return;
  // Switching it off first makes the effect restart even if it is still active from an earlier
  // call.
  activeElementVfx_->SetActive(false);
  activeElementVfx_->SetActive(true);
}

void AllyPositionBase::SwitchTarget(bool isTarget, bool isShowCantPlace) {
  activeIcon_->SetActive(isTarget);
  // The two icons are exact opposites, while the can't-place mark is independent: false and false
  // is the neutral look, false and true adds the mark.
  inactiveIcon_->SetActive(!isTarget);
  cantPlaceIcon_->SetActive(isShowCantPlace);
}

Engine::PicturesAhead& AllyPositionBase::HighlightsHeld() {
  if (!highlightsHeld_)
    highlightsHeld_.emplace(GetStage(), Engine::PicturesAhead::Terms{.keeps = Engine::PicturesAhead::Keeps::UntilDrawn});
  return *highlightsHeld_;
}

void AllyPositionBase::PrefetchHighlights() {
  HighlightsHeld().Ready([this] {
    for (SceneObject* highlight : {&activeIcon_->Object(), &*cantPlaceIcon_}) {
      // Inactive renderers must be included, because Awake has already hidden these highlights.
      for (Renderer* renderer : highlight->GetComponentsInChildren<Renderer>(Inactive::Include)) renderer->Prefetch();
    }
  });
}

void AllyPositionBase::ShowCost(float cost) {
  costView_->SetActive(true);
  // Truncated, not rounded: a cost of 12.9 shows as 12.
  cost_->SetText(std::to_string(TruncateToInt(cost)));
}

}  // namespace Vorlan::Presentation::InGame::View
