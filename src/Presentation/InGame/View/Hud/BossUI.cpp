/*
 * Shows the hit points and effect icons of one boss at a time. BossUI listens to the list of
 * spawned enemies, binds the panel to a boss that is added while none is shown, and empties it
 * when that same boss is removed. In between, the boss's effects and disorders add and remove
 * icons, and after each change FitEffects sizes the area behind them again. Everything that
 * follows the boss hangs on bossDisposables_, while the listeners on the enemy list live as long
 * as the component.
 */
#include "Presentation/InGame/View/Hud/BossUI.h"

#include <algorithm>

#include "Core/FrameLoop.h"
#include "Domain/InGame/Model/Ailment/Disorder.h"
#include "Domain/InGame/Model/Ailment/StatusCondition.h"
#include "Domain/InGame/Model/Effect/BuffDebuff.h"
#include "Domain/InGame/Model/Effect/EffectVfxNames.h"
#include "Domain/InGame/Model/Effect/OnHitEffect.h"
#include "Domain/InGame/Model/Effect/StatusUpDown.h"
#include "Domain/InGame/Model/Enemy/EnemyUnit.h"
#include "Domain/InGame/Model/Status/BuffDebuffStatus.h"
#include "Domain/InGame/Model/Status/OnHitEffectStatus.h"
#include "Domain/InGame/Model/Status/SkillStatus.h"
#include "Domain/InGame/Model/Unit/GameHp.h"
#include "Engine/Ui/Canvas.h"

namespace Vorlan::Presentation::InGame::View {

VORLAN_COMPONENT(BossEnemyHPGauge);
VORLAN_COMPONENT(BossUnitEffectIcon);
VORLAN_COMPONENT(BossUnitEffectIcons);
VORLAN_COMPONENT(BossUI);

void BossEnemyHPGauge::SetBossHp(const Battle::IGameHp& hp, const std::string& bossName) {
  disposables_.Clear();
  // An empty name leaves the one shown before in place.
  if (!bossName.empty()) nameTextScroller_->SetText(bossName);
  hp.OnChanged().Subscribe(disposables_, [this, &hp](const auto&) { Draw(hp); });
  hp.OnChangedMaxHp().Subscribe(disposables_, [this, &hp](const auto&) { Draw(hp); });
  // Draws the present state at once; the subscriptions take care of later changes.
  Draw(hp);
}

void BossEnemyHPGauge::Draw(const Battle::IGameHp& hp) {
  SetRate(*gauge_, hp.Rate());
  // The second bar takes what lies above the maximum: a rate of 1.25 fills the first bar and a
  // quarter of this one. Below 1 the value is negative and SetRate clamps it to no width.
  SetRate(*overGauge_, hp.Rate() - 1);
  gauge_->SetColor(hp.IsPinch() ? BossPinchColor : BossColor);
}

void BossEnemyHPGauge::SetRate(Engine::Graphic& bar, float rate) const {
  const float width = std::clamp(rate, 0.0F, 1.0F) * initialSize_->x;
  Engine::SceneObject& object = bar.Object();
  // With a full width of 400, a rate of 0.25 gives a width of 100 and an x of -150. Around a
  // centred pivot the left edge is then at -200, just where the full bar has it.
  object.SetSize({width, initialSize_->y});
  // Both bars grow from the left edge.
  object.SetLocalPosition({(initialSize_->x - width) * -0.5F, 0, object.LocalPosition().z});
}

void BossUnitEffectIcon::LoadIcon(const std::string& iconPath, Service::IEffectIconResourceLoader& loader) {
  // Text from an earlier use must not stay on the new icon.
  text_->SetText("");
  LoadSprite(iconPath, loader);
}

void BossUI::Start() {
  hpGauge_->Hide();
  effectIcons_->Hide();
  // With no boss yet, this switches the effect area off.
  FitEffects();
  if (!spawnedUnitList_) return;
  const auto& enemies = spawnedUnitList_->GetEnemyList();
  enemies.ObserveAdd().Subscribe(lifetime_, [this](const CollectionEvent<Battle::IEnemyUnit*>& added) {
    if (added.value && added.value->IsBoss()) OnBossAdded(*added.value);
  });
  enemies.ObserveRemove().Subscribe(lifetime_, [this](const CollectionEvent<Battle::IEnemyUnit*>& removed) {
    if (removed.value && removed.value->IsBoss()) OnBossRemoved(*removed.value);
  });
}

void BossUI::OnDestroy() { bossDisposables_.End(); }

void BossUI::OnBossAdded(Battle::IEnemyUnit& boss) {
  // The panel has room for one boss, so another that arrives meanwhile does not take it over.
  if (currentBoss_) return;
  currentBoss_ = &boss;
  hpGauge_->Show();
  effectIcons_->Show();
  hpGauge_->SetBossHp(boss.HP(), boss.UnitName());
  Watch(boss);
  // Needed even when the boss brings no effects, because the handlers in Watch refit only on a
  // change.
  FitEffects();
}

void BossUI::OnBossRemoved(const Battle::IEnemyUnit& boss) {
  // Compares identity, so the removal of a boss that is not shown leaves the panel alone.
  if (currentBoss_ != &boss) return;
  // Must be reset before FitEffects below, which takes a null boss as the sign to switch the area
  // off.
  currentBoss_ = nullptr;
  hpGauge_->Hide();
  effectIcons_->Hide();
  // What the boss left behind must not show on the next one.
  bossDisposables_.Clear();
  stackableDict_.clear();
  effectIcons_->Clear();
  FitEffects();
}

void BossUI::Watch(Battle::IEnemyUnit& boss) {
  ObserveShownEffects(
      bossDisposables_, boss,
      [this](const Entry& entry) {
        OnAdded(entry);
        FitEffects();
      },
      [this](const Entry& entry) {
        OnRemoved(entry);
        FitEffects();
      });
  const auto& disorders = boss.StatusCondition().Disorders();
  disorders.ObserveAdd().Subscribe(bossDisposables_, [this](const CollectionEvent<std::shared_ptr<Battle::IDisorder>>& added) {
    effectIcons_->ShowDisorderIcon(added.value);
    FitEffects();
  });
  disorders.ObserveRemove().Subscribe(bossDisposables_,
                                      [this](const CollectionEvent<std::shared_ptr<Battle::IDisorder>>& removed) {
                                        effectIcons_->RemoveDisorderIcon(removed.value);
                                        FitEffects();
                                      });
}

void BossUI::OnAdded(const Entry& entry) {
  if (!entry.isStackable) return effectIcons_->ShowNonCountableIcon(entry.key, *entry.names, entry.isPositive);
  // One entry is kept per stack, so the length of the list is the count: adding twice and removing
  // once leaves 1.
  stackableDict_[entry.key].push_back(entry.names);
  ShowCounted(entry);
}

void BossUI::OnRemoved(const Entry& entry) {
  if (!entry.isStackable) return effectIcons_->RemoveNonCountableIcon(entry.key);
  if (const auto found = stackableDict_.find(entry.key); found != stackableDict_.end()) {
    // Takes out a single match, as the other stacks under the key are still in force.
    if (const auto stack = std::ranges::find(found->second, entry.names); stack != found->second.end())
      found->second.erase(stack);
  }
  // Runs even after the last stack has gone, so the icons are told of the count 0.
  ShowCounted(entry);
}

void BossUI::ShowCounted(const Entry& entry) {
  const auto found = stackableDict_.find(entry.key);
  const int stacks = found == stackableDict_.end() ? 0 : static_cast<int>(found->second.size());
  // Three stacks are passed on as 3 if the effect shows its count, and otherwise as 1, which says
  // only that it is present.
  effectIcons_->ShowCountableIcon(entry.key, *entry.names, entry.isStackCountable ? stacks : std::min(stacks, 1),
                                  entry.isPositive);
}

std::optional<Rect> BossUI::CoveredRect() const {
  if (!currentBoss_ || !Object().ActiveInHierarchy()) return std::nullopt;
  const Rect panel = Engine::ScreenRect(Object());
  // A switched-off area keeps the width of its last use, so it counts only while active.
  return effectArea_->ActiveSelf() ? panel.Union(Engine::ScreenRect(*effectArea_)) : panel;
}

void BossUI::FitEffects() {
  const auto extent = currentBoss_ ? effectIcons_->PageExtent() : std::nullopt;
  effectArea_->SetActive(extent.has_value());
  if (!extent) return;
  // The row's first icon keeps the padding from the left edge, where the place starts, and the place ends as far past its last.
  const float scale = effectIcons_->Object().LocalScale().x;
  // With a padding of 10, a scale of 0.5 and icons from 20 to 120, the row moves to 10 - 10 = 0
  // and the area becomes 20 + 50 = 70 wide. The icons then span 10 to 60, with 10 free on either
  // side. The extent is in the row's own units, hence the scale.
  effectIcons_->Object().SetAnchoredX(*effectPadding_ - extent->first * scale);
  effectArea_->SetWidth(*effectPadding_ * 2 + (extent->second - extent->first) * scale);
}

}  // namespace Vorlan::Presentation::InGame::View
