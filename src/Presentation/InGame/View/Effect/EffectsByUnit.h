#pragma once

#include <functional>
#include <map>
#include <vector>

#include "Core/Lifetime.h"
#include "Domain/InGame/Model/Fwd.h"
#include "Domain/InGame/Model/Value/BattleIds.h"
#include "Engine/Scene/Handle.h"
#include "Presentation/InGame/View/Effect/EffectEmitter.h"

namespace Vorlan::Presentation::InGame::View {

class AllySpawner;
class EnemySpawner;

/// The effects that a spawner plays on each unit, by the unit's index, and whether that unit is to be seen: while a unit is
/// hidden its effects stand still and unseen, and so does each effect that starts meanwhile. Owned by the spawner.
class EffectsByUnit {
 public:
  /// Takes an emitter that has just been emitted until it first completes. It shows at once when its unit is seen; otherwise it
  /// is paused and hidden. `onShown` runs now, or in the first frame in which the unit is seen again.
  void Add(Lifetime& lifetime, Battle::UniqueUnitIndex index, EffectEmitter& emitter, std::function<void()> onShown);
  void SetAllRenderersInActive(Battle::UniqueUnitIndex index);
  void SetAllRenderersActive(Battle::UniqueUnitIndex index);
  [[nodiscard]] bool IsShown(Battle::UniqueUnitIndex index) const;

  /// Every renderer and canvas of the effect, inactive ones included.
  static void SetRenderer(EffectEmitter& emitter, bool isActive);

 private:
  std::map<Battle::UniqueUnitIndex, std::vector<Engine::Handle<EffectEmitter>>> emitterForIndexDict_;
  std::map<Battle::UniqueUnitIndex, bool> emitterIsRendererDict_;
};

/// Hears every ally, enemy and fort that joins the battle: `onJoined` runs for each, and `effects` are hidden and shown with
/// the allies and enemies (forts are never hidden). What the spawners of hit and heal effects share.
void FollowUnits(const Domain::InGame::Model::ISpawnedUnitList& units, EffectsByUnit& effects, Lifetime& lifetime,
                 std::function<void(const Domain::InGame::Model::IDamageable&)> onJoined);

/// The view of one unit on the field: its root and its body centre.
struct FoundView {
  Engine::SceneObject* root = nullptr;
  Engine::SceneObject* center = nullptr;
};

/// The ally, enemy or fort view of that unit, looked up in that order; none once the view has left its list.
[[nodiscard]] FoundView FindView(const AllySpawner& allies, const EnemySpawner& enemies, Battle::UniqueUnitIndex index);

/// The body centre of the ally, enemy or fort view of that unit, looked up in that order; none once the view has gone.
[[nodiscard]] Engine::SceneObject* FindCenterPoint(const AllySpawner& allies, const EnemySpawner& enemies,
                                                   Battle::UniqueUnitIndex index);

}  // namespace Vorlan::Presentation::InGame::View
