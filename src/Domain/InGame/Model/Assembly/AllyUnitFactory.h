#pragma once

#include <memory>
#include <variant>

#include "Domain/InGame/Model/Ally/AllySpawnOrder.h"
#include "Domain/InGame/Model/Skill/SkillOrderCollections.h"

namespace Vorlan::Domain::InGame::Model {

class UnitArena;
struct UnitServices;

/// A new ally and the notifier that its view needs.
struct AllyCreateResult {
  IAllyUnit* Unit;
  /// The same unit under the face of its kind. A healer is an `IAllyMelee`.
  std::variant<IAllyMelee*, IAllyShooter*, IAllyCharger*, IAllyTank*> Kind;
  std::shared_ptr<ICompleteRelocationNotifier> CompleteRelocationNotifier;
};

/// How the spawner publishes an ally of one kind.
template <class T>
struct AllySpawnResult {
  InDeckIndex Index;
  T* Unit;
  std::shared_ptr<ICompleteRelocationNotifier> CompleteRelocationNotifier;
};

/// Builds all skills of a deck slot for its new unit.
class AllySkillAssembler {
 public:
  AllySkillAssembler(const SkillFactory& factory, const ISpecialSkillOrderCollection& special,
                     const IActiveSkillOrderCollection& active, const IPassiveSkillOrderCollection& passive,
                     const IClassSkillOrderCollection& classSkills, const IGadgetSkillOrderCollection& gadget,
                     const IUnisonSkillOrderCollection& unison)
      : factory_(factory),
        special_(special),
        active_(active),
        passive_(passive),
        class_(classSkills),
        gadget_(gadget),
        unison_(unison) {}

  [[nodiscard]] AllySkills Create(IAllyUnit& unit) const;

 private:
  const SkillFactory& factory_;
  const ISpecialSkillOrderCollection& special_;
  const IActiveSkillOrderCollection& active_;
  const IPassiveSkillOrderCollection& passive_;
  const IClassSkillOrderCollection& class_;
  const IGadgetSkillOrderCollection& gadget_;
  const IUnisonSkillOrderCollection& unison_;
};

/// Makes the ally of a spawn order, with its skills, and hands it to the arena. One per battle.
class AllyUnitFactory {
 public:
  AllyUnitFactory(UnitArena& arena, const UnitServices& services, const IUnitDirectionsList& routes,
                  const AllySkillAssembler& skills)
      : arena_(arena), services_(services), routes_(routes), skills_(skills) {}

  /// Fails, leaving nothing behind, for an unknown unit type or a skill that cannot be built.
  AllyCreateResult Create(const AllySpawnOrder& order) const;

 private:
  template <class T, class... Extra>
  AllyCreateResult CreateAs(const AllySpawnOrder& order, const Extra&... extra) const;

  UnitArena& arena_;
  const UnitServices& services_;
  const IUnitDirectionsList& routes_;
  const AllySkillAssembler& skills_;
};

}  // namespace Vorlan::Domain::InGame::Model
