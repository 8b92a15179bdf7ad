/*
 * Draws hit points as two bars, once on subscribing and again whenever the current or maximum
 * value changes.
 */
#include "Presentation/InGame/View/HpGauge.h"

#include "Domain/InGame/Model/Unit/GameHp.h"
#include "Engine/Scene/SceneObject.h"
#include "Presentation/InGame/Service/InGameLayer.h"

namespace Vorlan::Presentation::InGame::View {

VORLAN_COMPONENT(HpGauge);

void HpGauge::SetHp(const Battle::IGameHp& hp, bool isAlly) {
  Merge(Stream<>::Return(), hp.OnChanged().AsEvent(), hp.OnChangedMaxHp().AsEvent()).Subscribe(lifetime_, [this, &hp, isAlly] {
    Fill(*gauge_, hp.Rate());
    // At a rate of 1.25 the first bar is full and this one a quarter full; up to 1 it has no
    // width.
    Fill(*overGauge_, hp.Rate() - 1);
    gauge_->SetColor(!isAlly ? EnemyColor : hp.IsPinch() ? AllyPinchColor : AllyColor);
  });
}

void HpGauge::SetOrderInLayer(int order) { Service::SetRendererLayer(Object(), order); }

void HpGauge::Fill(Engine::SpriteRenderer& bar, float rate) const {
  const float width = Clamp01(rate) * initialSize_->x;
  bar.SetSize({width, initialSize_->y});
  // Shifting by half the missing width holds the left edge still: 0.33 of 0.66 gives -0.165.
  bar.Object().SetLocalPosition({(width - initialSize_->x) / 2, 0, bar.Object().LocalPosition().z});
}

}  // namespace Vorlan::Presentation::InGame::View
