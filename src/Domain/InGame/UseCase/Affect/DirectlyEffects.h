#pragma once

#include <functional>

#include "Domain/InGame/Model/Ailment/OnsetPointCollections.h"
#include "Domain/InGame/Model/Effect/EffectStackers.h"
#include "Domain/InGame/UseCase/BattleSystem.h"

namespace Vorlan::Domain::InGame::UseCase {

/// Carries out the queued effects of some kinds that act at once, target by target, inside the call that queued them. Each kind
/// has exactly one such system, so the queue is empty between calls.
class DirectlyAffect : public Subscriber {
 protected:
  using Handles = std::function<bool(BuffDebuffType)>;
  using Affect = std::function<void(ISkillEffectable& target, const IOriginalBuffDebuff& effect)>;

  DirectlyAffect(IDirectlyEffectRemovable& queue, Handles handles, Affect affect);
  DirectlyAffect(IDirectlyEffectRemovable& queue, BuffDebuffType type, Affect affect)
      : DirectlyAffect(queue, [type](BuffDebuffType queued) { return queued == type; }, std::move(affect)) {}
};

/// Heals a unit or fort by a share of its maximum hit points.
class AffectPercentageHeal final : public DirectlyAffect {
 public:
  AffectPercentageHeal(IDirectlyEffectRemovable& queue, const ISpawnedUnitList& units);
};

/// Removes debuffs, ailments and onset points, but no status down.
class AffectRecover final : public DirectlyAffect {
 public:
  AffectRecover(IDirectlyEffectRemovable& queue, OnsetPointCollections& onsetPoints);
};

/// Removes every status down.
class AffectUnbind final : public DirectlyAffect {
 public:
  explicit AffectUnbind(IDirectlyEffectRemovable& queue);
};

/// Shortens the first or the running cool time of the active skill or of one of the first two passive skills.
class AffectCoolTimeShortening final : public DirectlyAffect {
 public:
  AffectCoolTimeShortening(IDirectlyEffectRemovable& queue, const ISpawnedUnitList& units);
};

/// Passes a skill's fatal blows on to the queue that the on-hit effects use too.
class AffectFatal final : public DirectlyAffect {
 public:
  AffectFatal(IDirectlyEffectRemovable& queue, IFatalStackAdditive& fatals);
};

/// The same for knock-backs.
class AffectKnockBack final : public DirectlyAffect {
 public:
  AffectKnockBack(IDirectlyEffectRemovable& queue, IKnockBackStackAdditive& knockBacks);
};

/// Rolls each fatal blow against its target's resistance. Bosses are immune.
class AffectFatalCore final : public Subscriber {
 public:
  AffectFatalCore(IFatalStackRemovable& queue, const ISpawnedUnitList& units, IRandomModule& random);
};

/// Rolls each knock-back against its target's resistance. Only enemies are knocked back.
class AffectKnockBackCore final : public Subscriber {
 public:
  AffectKnockBackCore(IKnockBackStackRemovable& queue, const ISpawnedUnitList& units, IRandomModule& random);
};

}  // namespace Vorlan::Domain::InGame::UseCase
