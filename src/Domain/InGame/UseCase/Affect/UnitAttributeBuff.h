#pragma once

#include "Domain/InGame/Model/Effect/SkillEffect.h"
#include "Domain/InGame/Model/Effect/StatusUpDown.h"
#include "Domain/InGame/Model/Placement/AllyPlacement.h"
#include "Domain/InGame/Model/Placement/PlaceAttributeEffect.h"
#include "Domain/InGame/UseCase/Spawn/AllySpawner.h"

namespace Vorlan::Domain::InGame::UseCase {

/// An ally that may have come to stand on a point of its own attribute, with the test that tells.
struct AffectRequestForm {
  IAllyUnit* Unit;
  UnitAttributeCondition Meet;
};

/// What asks for an ally's point bonus; each kind below says when.
class AffectRequestSource : public Subscriber {
 public:
  [[nodiscard]] Stream<AffectRequestForm> OnRequestAffect() const { return onRequestAffect_; }

 protected:
  Subject<AffectRequestForm> onRequestAffect_;
};

/// Asks for the bonus of its point for every ally that enters the field.
class AffectUnitAttributeBuffOnSortie final : public AffectRequestSource {
 public:
  explicit AffectUnitAttributeBuffOnSortie(const ISpawnedUnitList& units);
};
using IAffectUnitAttributeBuffOnSortie = AffectUnitAttributeBuffOnSortie;

/// Asks for it again whenever a living ally has finished a relocation.
class AffectUnitAttributeBuffOnRelocate final : public AffectRequestSource {
 public:
  explicit AffectUnitAttributeBuffOnRelocate(const IAllySpawner& spawner);
};
using IAffectUnitAttributeBuffOnRelocate = AffectUnitAttributeBuffOnRelocate;

/// Gives an ally the quest's attack and hit-point bonus while it stands on a point of its own attribute, whether it was placed
/// there or has moved there, and takes it back when the ally moves to a point of another attribute.
class AffectUnitAttributeBuff final : public Subscriber {
 public:
  AffectUnitAttributeBuff(const IAffectUnitAttributeBuffOnSortie& onSortie, const IAffectUnitAttributeBuffOnRelocate& onRelocate,
                          const StatusUpDownProvider& provider, const IPlaceAttributeEffect& bonus);

 private:
  void ApplyBuff(const AffectRequestForm& request);

  StatusUpDownSkillEffect attackUpEffect_;
  StatusUpDownSkillEffect hpUpEffect_;
};
using IAffectUnitAttributeBuff = AffectUnitAttributeBuff;

}  // namespace Vorlan::Domain::InGame::UseCase
