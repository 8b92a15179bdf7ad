#pragma once

#include "Core/Lifetime.h"
#include "Domain/InGame/Model/Ally/AllyUnit.h"
#include "Engine/Graphics/WorldRenderers.h"
#include "Engine/Scene/SceneObject.h"
#include "Presentation/InGame/Vocabulary.h"

namespace Vorlan::Presentation::InGame::View {

/// A circle on the field under one unit, whose diameter follows a range of it after every frame. The circle's sprite is one
/// world unit across at scale 1. Part of the battle scene; the summary presenter shows and hides it.
class AttackRangeBase : public Engine::Component {
 public:
  /// In the world.
  [[nodiscard]] virtual Vector3 Position() const = 0;
  /// The diameter in world units.
  [[nodiscard]] virtual float Scale() const = 0;
  /// Depth towards the camera, in units of the layer offset.
  [[nodiscard]] virtual float ZOffsetMultiplier() const { return 0; }

 protected:
  static Vector3 PositionOf(const Battle::IDamageable* target);
  /// Begins aside the circle's pixels at the size at which it would be drawn now where `Position` and `Scale` put it, though it
  /// is hidden, so that the frame that first shows it does not wait for them.
  void Rehearse();
  /// Puts the circle where `Position` and `Scale` say. Also as it is shown: one switched on by a tap is drawn before its first
  /// late update.
  void Place();

 private:
  void Awake() override;
  void LateUpdate() override;

  Engine::Ref<Engine::SpriteRenderer> attackRange_{this, "attackRange"};
};

class IAllyAttackRange {
 public:
  virtual ~IAllyAttackRange() = default;
  virtual void Show(Battle::IAllyUnit* ally) = 0;
  virtual void Hide() = 0;
  /// Readies the circle as it would show for `ally`, whose menu may open next, without showing it.
  virtual void Prefetch(Battle::IAllyUnit& ally) = 0;
};

class IAllyActiveSkillRange {
 public:
  virtual ~IAllyActiveSkillRange() = default;
  virtual void Show(Battle::IAllyUnit* ally) = 0;
  virtual void Hide() = 0;
  /// Readies the circle as it would show for `ally`, whose menu may open next, without showing it.
  virtual void Prefetch(Battle::IAllyUnit& ally) = 0;
};

class IEnemyAttackRange {
 public:
  virtual ~IEnemyAttackRange() = default;
  virtual void Show(Battle::IEnemyUnit* enemy) = 0;
  virtual void Hide() = 0;
};

/// The attack range of the hero whose menu is open, drawn nearer the camera by its own size.
class AllyAttackRange final : public AttackRangeBase, public IAllyAttackRange {
 public:
  void Show(Battle::IAllyUnit* ally) override;
  void Hide() override { Object().SetActive(false); }
  void Prefetch(Battle::IAllyUnit& ally) override;

  [[nodiscard]] Vector3 Position() const override;
  [[nodiscard]] float Scale() const override;
  [[nodiscard]] float ZOffsetMultiplier() const override { return Scale() > 0 ? -Scale() : 0; }

 private:
  Battle::IAllyUnit* target_ = nullptr;
};

/// The reach of that hero's active skill, shown only while the skill can be used. A skill that acts on its user or on the
/// enemies it blocks has no reach to draw.
class AllyActiveSkillRange final : public AttackRangeBase, public IAllyActiveSkillRange {
 public:
  /// The circle's sprite is drawn for this factor: a scale of 1 stands for 500 pixels of reach.
  static constexpr float TARGET_RANGE_SCALE_FACTOR = 0.2F;

  void Show(Battle::IAllyUnit* ally) override;
  void Hide() override;
  void Prefetch(Battle::IAllyUnit& ally) override;

  [[nodiscard]] Vector3 Position() const override;
  [[nodiscard]] float Scale() const override;
  [[nodiscard]] float ZOffsetMultiplier() const override { return Scale() > 0 ? -Scale() : 0; }

 private:
  void OnDestroy() override { subscriptions_.End(); }

  Battle::IAllyUnit* target_ = nullptr;
  Lifetime subscriptions_;
};

/// The attack range of the enemy shown in the enemy summary; it follows the enemy as it walks.
class EnemyAttackRange final : public AttackRangeBase, public IEnemyAttackRange {
 public:
  void Show(Battle::IEnemyUnit* enemy) override;
  void Hide() override { Object().SetActive(false); }

  [[nodiscard]] Vector3 Position() const override;
  [[nodiscard]] float Scale() const override;

 private:
  Battle::IEnemyUnit* target_ = nullptr;
};

/// The circle of the attack range of the hero being dragged from the deck, around the figure. The circle is one world unit
/// across at scale 1. Driven by the draggable hero.
class DraggableUnitAttackRange final : public Engine::Component {
 public:
  /// `position` in the world; `scale` is the diameter in world units.
  void Show(Vector3 position, float scale);
  void Hide() { Object().SetActive(false); }
  /// Begins aside the circle's pixels as `Show` would draw them, without showing it; for the window of `stage` where the range
  /// is in no scene.
  void Prefetch(Vector3 position, float scale, const Engine::Stage* stage = nullptr);

 private:
  void Awake() override;

  Engine::Ref<Engine::SpriteRenderer> attackRange_{this, "attackRange"};
};

}  // namespace Vorlan::Presentation::InGame::View
