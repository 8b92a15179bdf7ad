#include "Presentation/InGame/View/Hud/UnitEffectIcons.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "Core/FrameLoop.h"
#include "Core/Log.h"
#include "Domain/InGame/Model/Ailment/Disorder.h"
#include "Domain/InGame/Model/Effect/EffectVfxNames.h"
#include "Presentation/InGame/Service/InGameLayer.h"

namespace Vorlan::Presentation::InGame::View {

VORLAN_COMPONENT(UnitEffectIcon);
VORLAN_COMPONENT(UnitEffectIcons);

using Service::InGameLayer;

void UnitEffectIcon::Prepare() {
  // Allies' and enemies' icons alike sit with the allies' gauges.
  icon_->SetSortingOrder(InGameLayer::AllyUnitGauge);
  text_->SetSortingOrder(InGameLayer::AllyUnitGauge);
  text_->SetText("");
  text_->Object().SetActive(false);
}

void UnitEffectIcon::UpdateCount(int count) {
  text_->SetText(count < 2 ? "" : std::to_string(count));
  // The number shows only while there is one, and only while its picture does.
  const bool hasCount = !text_->Text().empty();
  if (hasCount) text_->SetEnabled(icon_->Enabled());
  text_->Object().SetActive(hasCount);
}

UnitEffectIcon& UnitEffectIcons::MakeIcon() {
  auto& icon = iconTemplate_->Instantiate<UnitEffectIcon>(Object());
  if (!isRenderer_) {
    for (Engine::Renderer* renderer : icon.Object().GetComponentsInChildren<Engine::Renderer>(Engine::Inactive::Include))
      renderer->SetEnabled(false);
  }
  icon.Prepare();
  return icon;
}

void UnitEffectIcons::SetAllRenderersActive() {
  MarkChanged();
  isRenderer_ = true;
  for (Engine::Renderer* renderer : Object().GetComponentsInChildren<Engine::Renderer>()) renderer->SetEnabled(true);
}

}  // namespace Vorlan::Presentation::InGame::View
