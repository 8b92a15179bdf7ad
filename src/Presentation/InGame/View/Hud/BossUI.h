#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "App/Behaviours/TextScroller.h"
#include "Core/Routine.h"
#include "Domain/InGame/Model/Unit/SpawnedUnitList.h"
#include "Engine/Template/Template.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"
#include "Presentation/InGame/Service/StageResourceLoaders.h"
#include "Presentation/InGame/View/Hud/UnitEffectIcons.h"
#include "Presentation/InGame/View/Overhead.h"

namespace Vorlan::Presentation::InGame::View {

/// The wide hit-point bar of the boss on the field, with a second bar for the points above its maximum and the boss's name.
/// In canvas units; part of the boss panel.
class BossEnemyHPGauge final : public Engine::Component {
 public:
  static constexpr Color BossColor = Color::FromBytes(141, 114, 255);
  static constexpr Color BossPinchColor = Color::FromBytes(182, 35, 35);

  /// Follows `hp` until the next call. An empty name leaves the label as it is.
  void SetBossHp(const Battle::IGameHp& hp, const std::string& bossName);
  void Show() { Object().SetActive(true); }
  void Hide() { Object().SetActive(false); }

 private:
  void Draw(const Battle::IGameHp& hp);
  void SetRate(Engine::Graphic& bar, float rate) const;
  void OnDestroy() override { disposables_.End(); }

  Engine::Ref<Engine::Graphic> gauge_{this, "gauge"};
  Engine::Ref<Engine::Graphic> overGauge_{this, "overGauge"};
  Engine::Ref<App::Behaviours::TextScroller> nameTextScroller_{this, "bossName"};
  Engine::Field<Vector2> initialSize_{this, "initialSize", {251.46F, 8}};
  Lifetime disposables_;
};

/// One icon of the boss panel's row: the picture of an effect or ailment on the boss and how often it is stacked. Its number
/// is kept but never shown. Made and owned by `BossUnitEffectIcons`.
class BossUnitEffectIcon final : public EffectIconBase<BossUnitEffectIcon, Engine::Image, Engine::Label> {
 public:
  BossUnitEffectIcon() : EffectIconBase({}) {}

  /// No number below 2.
  void UpdateCount(int count) { text_->SetText(count < 2 ? "" : std::to_string(count)); }

 private:
  friend EffectIconBase;
  void Awake() override { text_->Object().SetActive(false); }
  void LoadIcon(const std::string& iconPath, Service::IEffectIconResourceLoader& loader);
};

/// The boss panel's row of icons, one for each effect and ailment on the boss. In canvas units.
class BossUnitEffectIcons final : public EffectIconRow<BossUnitEffectIcons, BossUnitEffectIcon> {
 public:
  BossUnitEffectIcons() : EffectIconRow("iconTemplate", -36.4F, 18.2F) {}

  void Show() { Object().SetActive(true); }
  void Hide() { Object().SetActive(false); }
  /// Takes every icon away.
  void Clear() { ClearIcons(); }

 private:
  friend EffectIconRow;
  BossUnitEffectIcon& MakeIcon() { return iconTemplate_->Instantiate<BossUnitEffectIcon>(Object()); }
};

/// The boss panel: the first boss that enters the field gets the bar and the row of its effects, until it leaves. A boss that
/// enters while another is shown gets no panel. The row stands in a place of its own beside the bar, shown only while the boss
/// has effects and as wide as a page of their icons. Part of the battle HUD. While a boss has the panel, the bars and icons
/// over the units keep clear of it and of its effects.
class BossUI final : public Engine::Component, public IFieldCover {
 public:
  void Construct(const Battle::ISpawnedUnitList& spawnedUnitList) { spawnedUnitList_ = &spawnedUnitList; }

  [[nodiscard]] Battle::IEnemyUnit* CurrentBoss() const { return currentBoss_; }
  [[nodiscard]] std::optional<Rect> CoveredRect() const override;

 private:
  using Entry = ShownEffect;

  void Start() override;
  void OnDestroy() override;
  void OnBossAdded(Battle::IEnemyUnit& boss);
  void OnBossRemoved(const Battle::IEnemyUnit& boss);
  void Watch(Battle::IEnemyUnit& boss);
  void OnAdded(const Entry& entry);
  void OnRemoved(const Entry& entry);
  void ShowCounted(const Entry& entry);
  /// Fits the place of the effects to the icons of a page, or hides it when there are none.
  void FitEffects();

  Engine::Ref<BossEnemyHPGauge> hpGauge_{this, "hpGauge"};
  Engine::Ref<BossUnitEffectIcons> effectIcons_{this, "effectIcons"};
  Engine::Ref<Engine::SceneObject> effectArea_{this, "effectArea"};
  /// Between the icons and the edges of their place, in canvas units.
  Engine::Field<float> effectPadding_{this, "effectPadding", 6};
  const Battle::ISpawnedUnitList* spawnedUnitList_ = nullptr;
  Battle::IEnemyUnit* currentBoss_ = nullptr;
  /// The subscriptions to the shown boss's effects, which end when it leaves.
  Lifetime bossDisposables_;
  std::map<UnitEffectIconKey, std::vector<const Battle::EffectVfxNames*>> stackableDict_;
};

}  // namespace Vorlan::Presentation::InGame::View
