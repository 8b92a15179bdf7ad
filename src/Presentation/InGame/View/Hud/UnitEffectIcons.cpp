/*
 * Turns the changes in a unit's effect collections into uniform `ShownEffect` notices, and sets
 * the drawing order, number and renderer state of the icons over a unit. `ObserveShownEffects`
 * makes no icon itself: it maps each effect and hands it to the caller's callbacks. When the row
 * needs an icon, its base calls `MakeIcon`, which prepares the icon before the base loads its
 * picture and sets its count. `isRenderer_` decides whether new icons start with their renderers
 * on.
 */
#include "Presentation/InGame/View/Hud/UnitEffectIcons.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "Core/FrameLoop.h"
#include "Core/Log.h"
#include "Core/Reactive/ReactiveCollection.h"
#include "Domain/InGame/Model/Ailment/Disorder.h"
#include "Domain/InGame/Model/Effect/BuffDebuff.h"
#include "Domain/InGame/Model/Effect/EffectVfxNames.h"
#include "Domain/InGame/Model/Effect/OnHitEffect.h"
#include "Domain/InGame/Model/Effect/StatusUpDown.h"
#include "Domain/InGame/Model/Status/BuffDebuffStatus.h"
#include "Domain/InGame/Model/Status/OnHitEffectStatus.h"
#include "Domain/InGame/Model/Status/SkillStatus.h"
#include "Domain/InGame/Model/Unit/UnitContract.h"
#include "Presentation/InGame/Service/InGameLayer.h"

namespace Vorlan::Presentation::InGame::View {

VORLAN_COMPONENT(UnitEffectIcon);
VORLAN_COMPONENT(UnitEffectIcons);

using Service::InGameLayer;

namespace {

// The same `map` serves gains and losses, so a removed effect yields the key it was added under
// while its guid and type are unchanged. The subscriptions hold copies of `map` and the callbacks,
// which therefore outlast this call. Events must carry a non-null effect, as it is dereferenced
// unchecked.
template <class Effect, class Map>
void Observe(Lifetime& lifetime, const ReactiveCollection<std::shared_ptr<Effect>>& effects, Map map,
             const std::function<void(const ShownEffect&)>& added, const std::function<void(const ShownEffect&)>& removed) {
  effects.ObserveAdd().Subscribe(
      lifetime, [map, added](const CollectionEvent<std::shared_ptr<Effect>>& event) { added(map(*event.value)); });
  effects.ObserveRemove().Subscribe(
      lifetime, [map, removed](const CollectionEvent<std::shared_ptr<Effect>>& event) { removed(map(*event.value)); });
}

/// An effect that is always favourable and shows once, however often it is held: its type goes in the key's `Type` field.
template <auto Type, class Effect>
ShownEffect FavourableOnce(const Effect& effect) {
  // The slots not named by `Type` stay at -1, so equal type numbers of different kinds don't
  // collide: an enchanted attack of type 2 never equals a critical-targeting effect of type 2 with
  // the same guid.
  UnitEffectIconKey key{.guid = effect.Guid()};
  key.*Type = static_cast<int>(effect.Type());
  return ShownEffect{key, &effect.EffectVfxNames(), true, false, false};
}

}  // namespace

void ObserveShownEffects(Lifetime& lifetime, const Battle::ISkillEffectable& unit, std::function<void(const ShownEffect&)> added,
                         std::function<void(const ShownEffect&)> removed) {
  Observe(
      lifetime, unit.UpDownStatus().Effects(),
      [](const Battle::IStatusUpDown& effect) {
        // Stacks of a status change are never marked countable here, whereas a buff or debuff
        // answers for itself.
        return ShownEffect{{.guid = effect.Guid(), .statusUpDownType = static_cast<int>(effect.Type())},
                           &effect.EffectVfxNames(),
                           Battle::IsPositive(effect.Type()),
                           effect.IsStackable(),
                           false};
      },
      added, removed);
  Observe(
      lifetime, unit.BuffDebuffStatus().BuffDebuffs(),
      [](const Battle::IBuffDebuff& effect) {
        return ShownEffect{{.guid = effect.Guid(), .buffDebuffType = static_cast<int>(effect.Type())},
                           &effect.EffectVfxNames(),
                           Battle::IsPositive(effect.Type()),
                           effect.IsStackable(),
                           effect.IsStackCountable()};
      },
      added, removed);
  Observe(lifetime, unit.CriticalTargetingEffectStatus().Effects(),
          FavourableOnce<&UnitEffectIconKey::criticalTargetingType, Battle::ICriticalTargetingEffect>, added, removed);
  Observe(lifetime, unit.EnchantAttackEffectStatus().Effects(),
          FavourableOnce<&UnitEffectIconKey::enchantAttackType, Battle::IEnchantAttackEffect>, added, removed);
}

void UnitEffectIcon::Prepare() {
  // Allies' and enemies' icons alike sit with the allies' gauges. They are drawn among the overlays, by that order, over the
  // boss's panel, whose order is lower: those of a unit high on the field would otherwise sit under the panel.
  icon_->SetSortingOrder(InGameLayer::AllyUnitGauge);
  text_->SetSortingOrder(InGameLayer::AllyUnitGauge);
  icon_->SetLifted(true);
  text_->SetLifted(true);
  // An icon shown without a count never reaches `UpdateCount`, so its number stays hidden as set
  // here.
  text_->SetText("");
  text_->Object().SetActive(false);
}

void UnitEffectIcon::UpdateCount(int count) {
  // Counts of 1 and below give an empty text, while 2 gives "2".
  text_->SetText(count < 2 ? "" : std::to_string(count));
  // The number shows only while there is one, and only while its picture does.
  const bool hasCount = !text_->Text().empty();
  // A number that was inactive when the row's renderers were switched on may still be disabled,
  // and one in a hidden row must not appear alone; taking the picture's state settles both.
  if (hasCount) text_->SetEnabled(icon_->Enabled());
  text_->Object().SetActive(hasCount);
}

void UnitEffectIcon::Prefetch(const Engine::SpritePtr& picture, const Engine::Stage* stage) {
  icon_->SetSprite(picture);
  icon_->Prefetch(stage);
}

void UnitEffectIcons::PrefetchIcons(const std::vector<Engine::SpritePtr>& pictures, const Engine::Stage* stage) {
  if (pictures.empty()) return;
  // This icon bypasses `AddIcon`, so it is not in the row's list and paging never shows it. One
  // icon serves all pictures in turn.
  auto& icon = iconTemplate_->Instantiate<UnitEffectIcon>(Object());
  for (const Engine::SpritePtr& picture : pictures) icon.Prefetch(picture, stage);
  icon.Object().SetActive(false);
}

UnitEffectIcon& UnitEffectIcons::MakeIcon() {
  auto& icon = iconTemplate_->Instantiate<UnitEffectIcon>(Object());
  if (!isRenderer_) {
    // Inactive children are included, or a renderer under one would still be enabled when that
    // child is activated later.
    for (Engine::Renderer* renderer : icon.Object().GetComponentsInChildren<Engine::Renderer>(Engine::Inactive::Include))
      renderer->SetEnabled(false);
  }
  icon.Prepare();
  return icon;
}

void UnitEffectIcons::SetAllRenderersActive() {
  // Raises the change count, so that a resting page sets its icons' alpha and active state again
  // on its next pass.
  MarkChanged();
  isRenderer_ = true;
  for (Engine::Renderer* renderer : Object().GetComponentsInChildren<Engine::Renderer>()) renderer->SetEnabled(true);
}

}  // namespace Vorlan::Presentation::InGame::View
