/*
 * Holds a gadget's state, copies its rank into each slot so that locks follow it, and derives its
 * power from rank and sub-skills.
 */
#include "Domain/Gadget/Model/Gadget.h"

#include <algorithm>
#include <utility>

#include "Domain/Arithmetic.h"

namespace Vorlan::Domain::Gadget::Model {
namespace {

constexpr int PowerPerRank = 50;
constexpr int PowerPerSubSkillRank = 5;

}  // namespace

// Goes through SetRank so that slots passed in with another GadgetRank take the gadget's own.
Gadget::Gadget(Values values) : values_(std::move(values)) { SetRank(values_.Rank); }

void Gadget::SetRank(int rank) {
  values_.Rank = rank;
  for (Slot& slot : values_.SubSkillSlots) slot.UpdateGadgetRank(rank);
}

void Gadget::ReplaceSubSkill(int position, GadgetSubSkillPtr subSkill) {
  // A position outside the list, negative ones included, throws std::out_of_range.
  values_.SubSkillSlots.at(static_cast<std::size_t>(position)).SubSkill = std::move(subSkill);
}

int Gadget::SubSkillRankSum() const {
  int sum = 0;
  for (const Slot& slot : SubSkillSlots()) {
    if (!slot.IsEmpty() && IsDefined(slot.SubSkill->Rank)) sum += ToNumber(slot.SubSkill->Rank);
  }
  return sum;
}

int Gadget::TotalPower() const {
  // Rank 3 with an SR (3) and a Rare (2) set gives 3 * 50 + 5 * 5 = 175.
  return WrappingAdd(WrappingMultiply(Rank(), PowerPerRank), SubSkillRankSum() * PowerPerSubSkillRank);
}

bool Gadget::IsTargetUnit(std::int64_t unitId) const {
  return std::ranges::find(MainSkill().TargetUnitIds, unitId) != MainSkill().TargetUnitIds.end();
}

}  // namespace Vorlan::Domain::Gadget::Model
