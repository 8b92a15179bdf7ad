/*
 * Supplies the names of the sort and filter choices and orders the two lists. Both sorters work on
 * a list taken by value, so the caller's own order stays, though the elements point to the same
 * objects. Sorts run from the least to the most important key, so a later pass decides and the
 * earlier ones only settle ties. Sub-skills are filtered first and finally cut into groups by
 * rank.
 */
#include "Domain/Gadget/Model/GadgetSort.h"

#include <algorithm>
#include <utility>

namespace Vorlan::Domain::Gadget::Model {
namespace {

bool Passes(const GadgetSubSkill& subSkill, FilterType filter) {
  // Comes before the filter check, so sub-skills that the player does not own are dropped even
  // under All.
  if (subSkill.Amount <= 0) return false;
  if (filter == FilterType::All) return true;
  // Any filter but Attack and Defence ends up as Support, so a new FilterType needs its own branch
  // here.
  const SubSkillEffectGroup wanted = filter == FilterType::Attack    ? SubSkillEffectGroup::Attack
                                     : filter == FilterType::Defence ? SubSkillEffectGroup::Defense
                                                                     : SubSkillEffectGroup::Support;
  return std::ranges::count(subSkill.Groups(), wanted) > 0;
}

}  // namespace

std::string_view GetName(SortType type) {
  switch (type) {
    case SortType::New:
      return "入手";
    case SortType::TotalPower:
      return "戦力";
    case SortType::Rank:
      return "覚醒レベル";
    case SortType::Series:
      return "シリーズ";
    case SortType::Name:
      return "名前";
    case SortType::No:
      return "No.";
    case SortType::Rare:
      return "レア度";
    case SortType::SkillName:
      return "スキル名";
    case SortType::Posessions:
      return "所持数";
    default:
      return "";
  }
}

std::string_view GetName(FilterType type) {
  switch (type) {
    case FilterType::All:
      return "すべて";
    case FilterType::Attack:
      return "攻撃系";
    case FilterType::Support:
      return "支援系";
    case FilterType::Defence:
      return "防御系";
  }
  return "";
}

GadgetList GadgetSort::Sort(GadgetList gadgets) const {
  // Two gadgets of rank 2 with ids 7 and 3 come out as 3, 7 in either direction; this needs the
  // second pass to keep equal elements in order.
  const auto sortBy = [&](auto key) {
    SortBy(gadgets, OrderType::Ascending, &Gadget::Id);
    SortBy(gadgets, OrderType(), key);
  };
  switch (SortType()) {
    case SortType::New:
      sortBy(&Gadget::CreatedAt);
      break;
    case SortType::Rank:
      sortBy(&Gadget::Rank);
      break;
    case SortType::Series:
      sortBy(&Gadget::SeriesId);
      break;
    case SortType::Name:
      sortBy([](const GadgetPtr& gadget) { return Collated{gadget->Name()}; });
      break;
    case SortType::No:
      sortBy(&Gadget::Id);
      break;
    case SortType::SkillTarget:
      sortBy([](const GadgetPtr& gadget) { return gadget->MainSkill().TargetType; });
      break;
    default:
      break;
  }
  return gadgets;
}

GadgetSubSkillSort& GadgetSubSkillSort::SetFilterType(Model::FilterType type) {
  filterType_ = type;
  return *this;
}

std::vector<SortedGadgetSubSkill> GadgetSubSkillSort::Sort(GadgetSubSkillList subSkills) const {
  std::erase_if(subSkills, [this](const GadgetSubSkillPtr& subSkill) { return !Passes(*subSkill, filterType_); });
  SortWithinRank(subSkills);
  // Must be the last sort: the loop below compares only with the newest group, so SR, Common, SR
  // would otherwise give three groups instead of two.
  SortBy(subSkills, OrderType(), &GadgetSubSkill::Rank);

  std::vector<SortedGadgetSubSkill> groups;
  for (GadgetSubSkillPtr& subSkill : subSkills) {
    const std::string subject = EnumName(subSkill->Rank);
    if (groups.empty() || groups.back().Subject != subject) groups.push_back({subject});
    groups.back().SortedList.push_back(std::move(subSkill));
  }
  return groups;
}

void GadgetSubSkillSort::SortWithinRank(GadgetSubSkillList& subSkills) const {
  // Settles ties for the sorts below, and stays the final order for a sort type without a case.
  SortBy(subSkills, OrderType::Descending, &GadgetSubSkill::CreatedAt);
  switch (SortType()) {
    case SortType::New:
      return SortBy(subSkills, OrderType(), &GadgetSubSkill::CreatedAt);
    case SortType::SkillName:
      return SortBy(subSkills, OrderType(), [](const auto& subSkill) { return Collated{subSkill->Name}; });
    case SortType::Posessions:
      return SortBy(subSkills, OrderType(), &GadgetSubSkill::Amount);
    default:
      return;
  }
}

}  // namespace Vorlan::Domain::Gadget::Model
