/*
 * Grants and withdraws an ally's attack and hit-point bonus for standing on a point of its own
 * attribute. Two sources, one watching arrivals on the field and one watching finished
 * relocations, send requests that carry the ally and a condition already worked out for it.
 * AffectUnitAttributeBuff listens to both and handles them alike in ApplyBuff. Its two effects are
 * shared by every ally, so each grant or withdrawal names its bearer.
 */
#include "Domain/InGame/UseCase/Affect/UnitAttributeBuff.h"

#include "Domain/InGame/Model/Ally/AllyUnit.h"

namespace Vorlan::Domain::InGame::UseCase {
namespace {

// No end condition is set, so ApplyBuff has to end the effect explicitly. Each call makes a new
// Guid, which keeps the attack and hit-point effects apart.
auto Bonus(const StatusUpDownProvider& provider, StatusUpDownType type, PartRate value) {
  return provider.Get(type, value, EndConditionType::None, 0, /*isStackable=*/false, Guid::New());
}

}  // namespace

AffectUnitAttributeBuffOnSortie::AffectUnitAttributeBuffOnSortie(const ISpawnedUnitList& units) {
  WatchArrivals(units.GetAllyList(), lifetime_,
                [this](IAllyUnit& ally) { onRequestAffect_.OnNext({&ally, UnitAttributeCondition::OnSortied(ally)}); });
}

AffectUnitAttributeBuffOnRelocate::AffectUnitAttributeBuffOnRelocate(const IAllySpawner& spawner) {
  spawner.OnSpawnedUnit().Subscribe(lifetime_, [this](IAllyUnit* ally) {
    ally->Placement()
        .OnRelocatingComplete()
        .TakeWhile([ally] { return !ally->IsDead(); })
        .Subscribe(lifetime_, [this, ally](RelocateResult move) {
          onRequestAffect_.OnNext({ally, UnitAttributeCondition::OnRelocated(*ally, move)});
        });
  });
}

AffectUnitAttributeBuff::AffectUnitAttributeBuff(const IAffectUnitAttributeBuffOnSortie& onSortie,
                                                 const IAffectUnitAttributeBuffOnRelocate& onRelocate,
                                                 const StatusUpDownProvider& provider, const IPlaceAttributeEffect& bonus)
    : attackUpEffect_(Bonus(provider, StatusUpDownType::PlaceAttributeAttackUp, bonus.Attack())),
      hpUpEffect_(Bonus(provider, StatusUpDownType::PlaceAttributeHpUp, bonus.Hp())) {
  onSortie.OnRequestAffect().Subscribe(lifetime_, [this](const AffectRequestForm& request) { ApplyBuff(request); });
  onRelocate.OnRequestAffect().Subscribe(lifetime_, [this](const AffectRequestForm& request) { ApplyBuff(request); });
}

void AffectUnitAttributeBuff::ApplyBuff(const AffectRequestForm& request) {
  // An unmet condition grants nothing and withdraws nothing; withdrawal is left to the watch set
  // up below by an earlier grant.
  if (!request.Meet.IsMeet()) return;
  const SkillTargets bearer{request.Unit};
  // The relocation that granted the bonus is not seen by the watch that starts during it.
  const auto changesAttribute = [](RelocateResult move) { return move.From->UnitAttribute() != move.To->UnitAttribute(); };
  // First lets the watch outlast moves between points of equal attribute and fire once, on the
  // first move that changes it.
  request.Unit->Placement().OnRelocatingComplete().First(changesAttribute).Subscribe(lifetime_, [this, bearer] {
    attackUpEffect_.End(bearer);
    hpUpEffect_.End(bearer);
  });
  attackUpEffect_.Execute(bearer);
  hpUpEffect_.Execute(bearer);
}

}  // namespace Vorlan::Domain::InGame::UseCase
