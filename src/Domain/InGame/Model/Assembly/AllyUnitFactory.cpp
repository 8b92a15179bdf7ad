/*
 * Picks the concrete class for a spawn order's unit type, builds the unit, gives it the skills of
 * its deck slot and hands it to the arena.
 */
#include "Domain/InGame/Model/Assembly/AllyUnitFactory.h"

#include "Core/Log.h"
#include "Domain/InGame/Model/Ally/AllyKinds.h"
#include "Domain/InGame/Model/Skill/SkillFactory.h"
#include "Domain/InGame/Model/Unit/UnitArena.h"

namespace Vorlan::Domain::InGame::Model {

AllySkills AllySkillAssembler::Create(IAllyUnit& unit) const {
  const InDeckIndex slot = unit.Index();
  AllySkills skills;
  // A slot without a special or active skill leaves the pointer null, which the unit checks for.
  if (const auto order = special_.GetSpecialSkill(slot)) skills.Special = factory_.CreateSpecial(*order, unit);
  if (const auto order = active_.GetActiveSkill(slot)) skills.Active = factory_.CreateActive(*order, unit);
  skills.Passive = factory_.CreateAuto(passive_.GetPassiveSkills(slot), unit);
  skills.Class = factory_.CreateAuto(class_.GetClassSkills(slot), unit);
  skills.Gadget = factory_.CreateAuto(gadget_.GetGadgetSkills(slot), unit);
  skills.Unison = factory_.CreateAuto(unison_.GetUnisonSkills(slot), unit);
  return skills;
}

template <class T, class... Extra>
AllyCreateResult AllyUnitFactory::CreateAs(const AllySpawnOrder& order, const Extra&... extra) const {
  // Made before the unit, whose constructor takes it by reference; the result then carries it to
  // the caller.
  auto notifier = std::make_shared<CompleteRelocationNotifier>();
  auto unit = arena_.Make<T>(order, *notifier, services_, extra...);
  // Skills need an existing unit, and the arena adopts it last: if a skill fails to build, the
  // unit still belongs to this function and is not adopted.
  unit->SetSkills(skills_.Create(*unit));
  T& ally = arena_.Adopt(std::move(unit));
  // The second pointer converts to the one interface in the variant that `T` implements.
  return {&ally, &ally, std::move(notifier)};
}

AllyCreateResult AllyUnitFactory::Create(const AllySpawnOrder& order) const {
  switch (order.UnitType()) {
    case UnitType::Melee:
      return CreateAs<Melee>(order);
    case UnitType::Shooter:
      return CreateAs<Shooter>(order);
    case UnitType::Charger:
      return CreateAs<Charger>(order, routes_);
    case UnitType::Healer:
      return CreateAs<Healer>(order);
    case UnitType::Tank:
      return CreateAs<Tank>(order);
  }
  // Reached for a value outside the five cases, as each of them returns.
  Fail("Creator not found. {}", order.UnitType());
}

}  // namespace Vorlan::Domain::InGame::Model
