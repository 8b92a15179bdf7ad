#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Core/Lifetime.h"
#include "Core/Math.h"
#include "Core/Reactive/Stream.h"
#include "Domain/InGame/Model/Combat/VfxNames.h"
#include "Domain/InGame/Model/Fwd.h"
#include "Domain/InGame/Model/Value/Stats.h"

namespace Vorlan::Domain::InGame::Model {

class IVfxCollection;

/// A shot that homes on its target on the battle clock. It completes one tick after it has arrived, whatever has become of the
/// target or the shooter. Positions are world units.
class Projectile {
 public:
  explicit Projectile(const IInGameTime& time) : time_(time) {}

  [[nodiscard]] IAttackable& Attacker() const { return *attacker_; }
  [[nodiscard]] IDamageable& Target() const { return *target_; }
  [[nodiscard]] Vector2 StartPosition() const { return start_; }
  [[nodiscard]] Vector2 CurrentPosition() const { return current_; }
  /// Follows the target.
  [[nodiscard]] Vector2 EndPosition() const;
  /// The effect of the hit.
  [[nodiscard]] const VfxNames& Vfx() const { return vfx_; }
  void SetVfx(VfxNames vfx) { vfx_ = std::move(vfx); }
  [[nodiscard]] bool IsCompleted() const { return isCompleted_; }
  /// Publishes once. Each shot has a stream of its own.
  [[nodiscard]] Stream<> OnCompleted() const { return *onCompleted_; }

  void Shot(std::shared_ptr<IAttackable> attacker, IDamageable& target, Vector2 shotPoint, Speed speed, VfxNames vfx);
  /// Neither flying nor still reporting its completion.
  [[nodiscard]] bool IsFree() const { return !flight_.IsActive(); }
  /// Ends the flight without a completion.
  void Dispose();

 private:
  void Fly();

  const IInGameTime& time_;
  std::shared_ptr<IAttackable> attacker_;
  IDamageable* target_ = nullptr;
  Vector2 start_;
  Vector2 current_;
  Speed speed_;
  VfxNames vfx_;
  bool isHit_ = false;
  bool isCompleted_ = false;
  std::optional<Subject<>> onCompleted_{std::in_place};
  Subscription flight_;
  Lifetime lifetime_;
};
using IProjectile = Projectile;
using ProjectilePtr = std::shared_ptr<Projectile>;

class IProjectilePool {
 public:
  virtual ~IProjectilePool() = default;
  [[nodiscard]] virtual Stream<ProjectilePtr> OnShot() const = 0;
  /// Shoots a projectile with the attacker's attack effect and publishes it.
  virtual ProjectilePtr Spawn(std::shared_ptr<IAttackable> attacker, IDamageable& target, Vector2 shotPoint, Speed speed) = 0;
};

/// Owns the battle's projectiles. It reuses one only when nobody holds it any longer, so a view never sees it start a second
/// flight.
class ProjectilePool final : public IProjectilePool, public IDisposable {
 public:
  ProjectilePool(const IInGameTime& time, const IVfxCollection& vfx) : time_(time), vfx_(vfx) {}

  [[nodiscard]] Stream<ProjectilePtr> OnShot() const override { return onShot_; }
  ProjectilePtr Spawn(std::shared_ptr<IAttackable> attacker, IDamageable& target, Vector2 shotPoint, Speed speed) override;
  void Dispose() override;

 private:
  ProjectilePtr Take();

  const IInGameTime& time_;
  const IVfxCollection& vfx_;
  std::vector<ProjectilePtr> projectiles_;
  Subject<ProjectilePtr> onShot_;
};

}  // namespace Vorlan::Domain::InGame::Model
