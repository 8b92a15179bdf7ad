#include "Domain/InGame/UseCase/Affect/UnitAttributeBuff.h"

#include "Domain/InGame/Model/Ally/AllyUnit.h"

namespace Vorlan::Domain::InGame::UseCase {
namespace {

auto Bonus(const StatusUpDownProvider& provider, StatusUpDownType type, PartRate value) {
  return provider.Get(type, value, EndConditionType::None, 0, /*isStackable=*/false, Guid::New());
}

}  // namespace

AffectUnitAttributeBuff::AffectUnitAttributeBuff(const ISpawnedUnitList& units, const StatusUpDownProvider& provider,
                                                 const IPlaceAttributeEffect& bonus)
    : attackUpEffect_(Bonus(provider, StatusUpDownType::PlaceAttributeAttackUp, bonus.Attack())),
      hpUpEffect_(Bonus(provider, StatusUpDownType::PlaceAttributeHpUp, bonus.Hp())) {
  WatchArrivals(units.GetAllyList(), lifetime_, [this](IAllyUnit& ally) {
    ApplyBuff(ally, UnitAttributeCondition::OnSortied(ally));
    ally.Placement().OnRelocatingComplete().Subscribe(
        lifetime_, [this, &ally](RelocateResult move) { ApplyBuff(ally, UnitAttributeCondition::OnRelocated(ally, move)); });
  });
}

void AffectUnitAttributeBuff::ApplyBuff(IAllyUnit& ally, const UnitAttributeCondition& condition) {
  if (!condition.IsMeet()) return;
  const SkillTargets bearer{&ally};
  const auto changesAttribute = [](RelocateResult move) { return move.From->UnitAttribute() != move.To->UnitAttribute(); };
  ally.Placement().OnRelocatingComplete().First(changesAttribute).Subscribe(lifetime_, [this, bearer] {
    attackUpEffect_.End(bearer);
    hpUpEffect_.End(bearer);
  });
  attackUpEffect_.Execute(bearer);
  hpUpEffect_.Execute(bearer);
}

}  // namespace Vorlan::Domain::InGame::UseCase
