/*
 * Small structs of defaults are turned into full domain models, so that a test spells out only the
 * values it depends on. Lists of models can then be reduced to their ids, which are easy to
 * compare with an expected order.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Domain/Gadget/Model/Gadget.h"
#include "Domain/Unit/Model/Unit.h"

namespace Vorlan::Testing {

/// A hero for a test; name only what the test is about.
struct SampleUnit {
  std::int64_t id = 1;
  Domain::Unit::Model::RarityStatus::Values rarity;
  Domain::Unit::Model::ClassStatus::Values unitClass;
  Domain::Unit::Model::UnitAttribute attribute{};
  std::string nameRuby;
  int specialSkillLevel = 1;
  /// Of its active skill and both passives.
  int skillLevel = 1;
  /// Days after the first sample was obtained.
  int obtainedOn = 0;
  bool isNew = false;
  Domain::Unit::Model::Unisons unisons;
};

inline Domain::Unit::Model::UnitPtr MakeUnit(const SampleUnit& sample = {}) {
  using namespace Domain::Unit::Model;
  // The id also makes the resource id and the status's first argument, so samples with different
  // ids differ in all three. `obtainedOn` counts from 1 January 2025: 3 gives 4 January.
  return std::make_shared<Unit>(Profile{.UnitID = sample.id,
                                        .ResourceId = ResourceId::FromNumber(sample.id),
                                        .Nickname = "暁の",
                                        .Name = "ハル",
                                        .NameRuby = sample.nameRuby,
                                        .CreatedAt = DateTime(2025, 1, 1).AddDays(sample.obtainedOn),
                                        .IsNew = sample.isNew},
                                Status(std::to_string(sample.id), sample.attribute, 10000, AttackPowerType::Physical, 20),
                                RarityStatus(sample.rarity), ClassStatus(sample.unitClass),
                                Skills{{.Level = sample.specialSkillLevel},
                                       {.Level = sample.skillLevel},
                                       {{.Level = sample.skillLevel}, {.Level = sample.skillLevel}}},
                                sample.unisons);
}

/// A gadget for a test.
struct SampleGadget {
  int id = 1;
  int rank = 0;
  /// The rank of the sub-skill in each slot; 0 leaves it empty. A sub-skill's id is 100 plus its slot's.
  std::vector<int> subSkillRanks;
  Domain::Gadget::Model::TargetType target{};
  std::vector<std::int64_t> targetUnits;
  int series = 0;
  std::string name;
};

inline Domain::Gadget::Model::GadgetPtr MakeGadget(const SampleGadget& sample = {}) {
  using namespace Domain::Gadget::Model;
  // The release ranks are not held against the gadget's own rank here: a gadget of rank 0 still
  // gets a sub-skill in the slot released at rank 3, if the sample names one.
  std::vector<Slot> slots = {{.Id = 1, .ReleaseRank = 0}, {.Id = 2, .ReleaseRank = 3}, {.Id = 3, .ReleaseRank = 5}};
  // Ranks go to slots by position, so there may be at most three. {2, 0, 1} puts sub-skill 101 of
  // rank 2 in the first slot, leaves the second empty and puts 103 of rank 1 in the third.
  for (auto slot = slots.begin(); const int rank : sample.subSkillRanks) {
    if (rank != 0)
      slot->SubSkill =
          std::make_shared<GadgetSubSkill>(GadgetSubSkill{.GadgetSubSkillId = 100 + slot->Id, .Rank = GadgetSubSkillRank(rank)});
    // Moves on for a rank of 0 too, so that the zero holds its slot's place.
    ++slot;
  }
  return std::make_shared<Gadget>(Gadget::Values{.Id = sample.id,
                                                 .Name = sample.name,
                                                 .SeriesId = sample.series,
                                                 .ImageName = "gadget",
                                                 .Rank = sample.rank,
                                                 .MainSkill = {.TargetType = sample.target, .TargetUnitIds = sample.targetUnits},
                                                 .SubSkillSlots = slots});
}

/// The ids in list order; 0 for null.
inline std::vector<std::int64_t> IdsOf(const Domain::Unit::Model::UnitList& units) {
  // A null unit keeps its place, so the result is as long as the list: unit 3, null, unit 1 gives
  // {3, 0, 1}. Sample ids start at 1 by default, and so are not taken for null.
  std::vector<std::int64_t> ids;
  for (const auto& unit : units) ids.push_back(unit ? unit->Profile().UnitID : 0);
  return ids;
}

// The same for gadgets, whose ids are `int`: an expected list must have that element type to
// compare with this one.
inline std::vector<int> IdsOf(const Domain::Gadget::Model::GadgetList& gadgets) {
  std::vector<int> ids;
  for (const auto& gadget : gadgets) ids.push_back(gadget ? gadget->Id() : 0);
  return ids;
}

}  // namespace Vorlan::Testing
