#pragma once

#include <vector>

#include "Domain/InGame/Model/Skill/ActiveSkill.h"
#include "Domain/InGame/Model/Value/CoolTime.h"
#include "Engine/Graphics/WorldRenderers.h"
#include "Presentation/InGame/View/HpGauge.h"

namespace Vorlan::Presentation::InGame::View {

/// The bar of a hero's active skill over its figure: it grows from the left while the skill cools down and is full when the
/// skill is ready. Sizes in world units.
class ActiveSkillGauge final : public Engine::Component {
 public:
  /// Follows `skill` from now on. Call it once.
  void SetActiveSkill(const Battle::IActiveSkill& skill);
  void SetOrderInLayer(int order);

 private:
  Engine::Ref<Engine::SpriteRenderer> frame_{this, "frame"};
  Engine::Ref<Engine::SpriteRenderer> gauge_{this, "gauge"};
  Engine::Field<Vector2> initialSize_{this, "initialSize", {0.66F, 0.04F}};
};

/// The bar that shrinks while a hero gets ready to move. Shown only meanwhile.
class RelocatePreparingGauge final : public Engine::Component {
 public:
  void SetUnit(const Battle::IAllyUnit& unit);
  void SetOrderInLayer(int order) { gauge_->SetSortingOrder(order); }
  void SetGaugeRate(const Battle::CoolTime& preparing);

 private:
  Engine::Ref<Engine::SpriteRenderer> gauge_{this, "gauge"};
  Engine::Field<Vector2> initialSize_{this, "initialSize", {0.66F, 0.04F}};
};

/// The bar that grows while a hero that has moved waits until it may move again. Shown only meanwhile.
class RelocateCoolTimeGauge final : public Engine::Component {
 public:
  void SetUnit(const Battle::IAllyUnit& unit);
  void SetOrderInLayer(int order) { gauge_->SetSortingOrder(order); }
  void SetGaugeRate(const Battle::CoolTime& coolTime);

 private:
  Engine::Ref<Engine::SpriteRenderer> frame_{this, "frame"};
  Engine::Ref<Engine::SpriteRenderer> gauge_{this, "gauge"};
  Engine::Field<Vector2> initialSize_{this, "initialSize", {0.66F, 0.04F}};
};

/// The stack of bars over a hero: its hit points, its active skill and, while it moves, its relocation; the frame behind them
/// is as tall as the bars that show. Part of the hero's view, which sets it up once.
class UnitGauges final : public Engine::Component {
 public:
  void SetUnit(const Battle::IAllyUnit& unit);
  [[nodiscard]] const std::vector<Engine::SceneObject*>& Gauges();

 private:
  void UpdateGauges(const Battle::IAllyUnit& unit);

  Engine::Ref<Engine::SpriteRenderer> frame_{this, "frame"};
  Engine::Ref<HpGauge> hpGauge_{this, "hpGauge"};
  Engine::Ref<ActiveSkillGauge> activeSkillGauge_{this, "activeSkillGauge"};
  Engine::Ref<Engine::SceneObject> relocateGauges_{this, "relocateGauges"};
  Engine::Ref<RelocatePreparingGauge> relocatePreparingGauge_{this, "relocatePreparingGauge"};
  Engine::Ref<RelocateCoolTimeGauge> relocateCoolTimeGauge_{this, "relocateCoolTimeGauge"};
  Engine::Ref<Engine::SpriteRenderer> spaceSizeReference_{this, "spaceSizeReference"};
  Engine::Ref<Engine::SpriteRenderer> gaugeSizeReference_{this, "gaugeSizeReference"};
  std::vector<Engine::SceneObject*> gauges_;
  Vector2 initialFrameSize_{0.66F, 0.04F};
};

}  // namespace Vorlan::Presentation::InGame::View
