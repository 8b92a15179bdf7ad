#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Domain/Gadget/Model/Gadget.h"
#include "Domain/Sorting.h"

namespace Vorlan::Domain::Gadget::Model {

using Domain::OrderType;

/// The keys of gadget and sub-skill lists. Each sorter knows only some of them.
enum class SortType { New, TotalPower, Rank, Series, Name, No, Rare, SkillName, SkillTarget, Posessions };

enum class FilterType { All, Attack, Support, Defence };

/// The names that the player reads.
std::string_view GetName(SortType type);
std::string_view GetName(FilterType type);

/// Orders the gadget menu's list.
class GadgetSort : public SortChoice<GadgetSort, SortType> {
 public:
  GadgetSort() : SortChoice(Model::SortType::New, Domain::OrderType::Ascending) {}

  /// Ties go by ascending id. A key that gadgets do not have leaves the order as it is.
  [[nodiscard]] GadgetList Sort(GadgetList gadgets) const;
};

/// The sub-skills of one rank, under the rank's name.
struct SortedGadgetSubSkill {
  std::string Subject;
  GadgetSubSkillList SortedList;
};

/// Filters the sub-skills that the player owns and groups them by rank.
class GadgetSubSkillSort : public SortChoice<GadgetSubSkillSort, SortType>,
                           public std::enable_shared_from_this<GadgetSubSkillSort> {
 public:
  GadgetSubSkillSort() : SortChoice(Model::SortType::New, Domain::OrderType::Descending) {}

  [[nodiscard]] Model::FilterType FilterType() const { return filterType_; }
  GadgetSubSkillSort& SetFilterType(Model::FilterType type);

  /// The direction orders the groups as well as what is in them. Ties put the newest first.
  [[nodiscard]] std::vector<SortedGadgetSubSkill> Sort(GadgetSubSkillList subSkills) const;

 private:
  void SortWithinRank(GadgetSubSkillList& subSkills) const;

  Model::FilterType filterType_ = Model::FilterType::All;
};

using IGadgetSort = GadgetSort;
using IGadgetSubSkillSort = GadgetSubSkillSort;
using ISortedGadgetSubSkill = SortedGadgetSubSkill;

}  // namespace Vorlan::Domain::Gadget::Model
