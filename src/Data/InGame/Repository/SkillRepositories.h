/*
 * Holds the skills of a battle ready for lookup by deck slot and, for passive skills, by enemy.
 * The constructors do all the work and the orders do not change afterwards, so the tables passed
 * in are needed only during construction. Active and special skills are single orders, returned as
 * pointers that may be null. The automatic kinds share a template that keeps a list for each slot
 * and answers with an empty list where there is none.
 */
#pragma once

#include <map>
#include <vector>

#include "Data/DataStore/Master/GadgetTables.h"
#include "Data/DataStore/Master/SkillTables.h"
#include "Data/DataStore/Master/UnitTables.h"
#include "Data/DataStore/User/CollectionStores.h"
#include "Data/InGame/Repositories.h"
#include "Data/Translation/Unit/ShowUnit.h"
#include "Domain/InGame/Model/Deck/Deck.h"
#include "Domain/SceneDTO/ToInGameDTO.h"

/// The skill orders of the deck's heroes, built once for a battle. A hero without a `UnitSkills` row has no active, special or
/// passive skill; any other missing row throws.
namespace Vorlan::Data::InGame::Repository {

// One order at most for each slot. The constructor asks the effect repository for names, so that
// one has to be filled first.
class ActiveSkillRepository final : public IActiveSkillRepository {
 public:
  ActiveSkillRepository(const Battle::IDeck& deck, const Master::UnitSkills& unitSkills, const Master::ActiveSkills& skills,
                        const Master::ActiveSkillEffectGroups& effects, const IVfxRepository& vfx);
  // The pointer belongs to the repository; null means that the slot has no active skill.
  [[nodiscard]] const Battle::ActiveSkillOrder* Get(Battle::InDeckIndex index) const override;

 private:
  std::map<int, Battle::ActiveSkillOrder> orders_;
};

class SpecialSkillRepository final : public ISpecialSkillRepository {
 public:
  SpecialSkillRepository(const Battle::IDeck& deck, const Master::UnitSkills& unitSkills, const Master::SpecialSkills& skills,
                         const Master::SpecialSkillEffectGroups& effects,
                         const Master::SpecialSkillAdditionalEffectGroups& additionalEffects, const IVfxRepository& vfx);
  // Null for a slot without a special skill; otherwise valid as long as the repository.
  [[nodiscard]] const Battle::SpecialSkillOrder* Get(Battle::InDeckIndex index) const override;

 private:
  std::map<int, Battle::SpecialSkillOrder> orders_;
};

/// Keeps a list of automatic skills for each slot of the deck.
template <class Interface>
class AutoSkillRepository : public Interface {
 public:
  // A slot without skills is an ordinary case here and is not logged, unlike a missing active or
  // special skill.
  [[nodiscard]] AutoSkillOrders Get(Battle::InDeckIndex index) const override {
    const auto found = orders_.find(index.Value());
    return found == orders_.end() ? AutoSkillOrders() : found->second;
  }

 protected:
  // Creates an empty list on first use, so a constructor can append without preparing the slot.
  // Meant for filling during construction.
  std::vector<Battle::AutoSkillOrder>& OrdersOf(const Battle::DeckUnit& hero) { return orders_[hero.Index().Value()]; }

 private:
  // Private, so subclasses reach the lists only through OrdersOf and the key stays the slot number
  // in all of them.
  std::map<int, std::vector<Battle::AutoSkillOrder>> orders_;
};

class PassiveSkillRepository final : public AutoSkillRepository<IPassiveSkillRepository> {
 public:
  PassiveSkillRepository(const Battle::IDeck& deck, const Master::UnitSkills& unitSkills, const Master::PassiveSkills& skills,
                         const Master::PassiveSkillEffectGroups& effects, const IEnemySpawnOrderRepository& waves,
                         const Domain::SceneDTO::ToInGameDTO& handOver);

  using AutoSkillRepository::Get;
  // Declaring this overload hides the inherited lookup by slot, which the using-declaration above
  // makes visible again.
  [[nodiscard]] AutoSkillOrders Get(const Battle::EnemySpawnOrder& enemy) const override;

 private:
  // The addresses serve only as keys and are not owned. Enemies without skills have no entry.
  std::map<const Battle::EnemySpawnOrder*, std::vector<Battle::AutoSkillOrder>> enemyOrders_;
};

// Uses the skills that belong to the class of each hero at its level.
class ClassSkillRepository final : public AutoSkillRepository<IClassSkillRepository> {
 public:
  ClassSkillRepository(const Battle::IDeck& deck, const Master::UnitClassStatuses& statuses,
                       const Master::ClassSkillGroups& groups, const Master::ClassSkills& skills,
                       const Master::ClassSkillEffectGroups& effects);
};

/// A gadget's main skill is only for the heroes that it is meant for; its sub-skills are for anyone.
class GadgetSkillRepository final : public AutoSkillRepository<IGadgetSkillRepository> {
 public:
  GadgetSkillRepository(const Battle::IDeck& deck, const Owned::Gadgets& owned, const Master::Gadgets& gadgets,
                        const Master::GadgetSkills& skills, const Master::GadgetSkillEffectGroups& effects,
                        const Master::GadgetSubSkills& subSkills, const Master::GadgetSubSkillEffectGroups& subEffects,
                        const Translation::ShowUnit& showUnit);
};

/// The unisons that the deck has enough heroes for.
class UnisonSkillRepository final : public AutoSkillRepository<IUnisonSkillRepository> {
 public:
  // Needs the complete deck, since whether a hero gets a unison depends on the others.
  UnisonSkillRepository(const Battle::IDeck& deck, const Master::Unisons& unisons);
};

}  // namespace Vorlan::Data::InGame::Repository
