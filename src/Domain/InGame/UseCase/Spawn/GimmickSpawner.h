/*
 * Waits for the first time update, then creates the gimmicks from the stage's orders and publishes
 * their effects before the gimmicks themselves. `Initialize` only subscribes, so listeners that
 * subscribe before that update receive both lists.
 */
#pragma once

#include <memory>
#include <vector>

#include "Domain/InGame/Model/Skill/SkillFactory.h"
#include "Domain/InGame/Model/Skill/SkillOrderCollections.h"
#include "Domain/InGame/UseCase/BattleSystem.h"

namespace Vorlan::Domain::InGame::UseCase {

using Gimmicks = std::vector<std::shared_ptr<IGimmick>>;

/// Makes the stage's gimmicks on the battle's first tick, and owns them. Each stream publishes once, also an empty list.
class GimmickSpawner final : public Subscriber, public IInitializable {
 public:
  GimmickSpawner(const IInGameTime& time, const IGimmickCreator& creator, const IGimmickOrderCollection& orders)
      : time_(time), creator_(creator), orders_(orders) {}

  void Initialize() override {
    // `First` ends the subscription after one update; without it, each tick would create and
    // publish the gimmicks anew.
    time_.OnUpdate().First().Subscribe(lifetime_, [this] {
      // Stored before publishing, so the gimmicks stay alive even if no listener keeps a pointer.
      gimmicks_ = creator_.Create(orders_.GimmickOrders());
      const auto vfxs = orders_.GimmickVfxs();
      // The range is copied into the vector type that the stream carries; an empty range gives an
      // empty vector.
      onSpawnedGimmickVfx_.OnNext({vfxs.begin(), vfxs.end()});
      onSpawnedGimmicks_.OnNext(gimmicks_);
    });
  }

  [[nodiscard]] Stream<std::vector<GimmickVfx>> OnSpawnedGimmickVfx() const { return onSpawnedGimmickVfx_; }
  [[nodiscard]] Stream<Gimmicks> OnSpawnedGimmicks() const { return onSpawnedGimmicks_; }

 private:
  const IInGameTime& time_;
  const IGimmickCreator& creator_;
  const IGimmickOrderCollection& orders_;
  Gimmicks gimmicks_;
  Subject<std::vector<GimmickVfx>> onSpawnedGimmickVfx_;
  Subject<Gimmicks> onSpawnedGimmicks_;
};
using IGimmickSpawner = GimmickSpawner;

}  // namespace Vorlan::Domain::InGame::UseCase
