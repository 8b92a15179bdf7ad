#include <gtest/gtest.h>

#include "Presentation/Menu/SubSkillMixedMenu/Presenter/SubSkillMixedPresenters.h"

namespace Vorlan::Presentation::Menu::SubSkillMixedMenu::Presenter {
namespace {

Model::GadgetSubSkillList Owned(std::initializer_list<int> amounts) {
  Model::GadgetSubSkillList owned;
  int id = 0;
  for (const int amount : amounts) {
    auto subSkill = std::make_shared<Domain::Gadget::Model::GadgetSubSkill>();
    subSkill->GadgetSubSkillId = ++id;
    subSkill->Amount = amount;
    owned.push_back(subSkill);
  }
  return owned;
}

std::vector<int> Counts(const Model::SubSkillCounts& pick) {
  std::vector<int> counts;
  for (const auto& [id, count] : pick) counts.push_back(count);
  return counts;
}

TEST(SubSkillAutoSelection, TakesWholeTensFromTheStartAndTrimsFromTheEnd) {
  const struct {
    std::initializer_list<int> owned;
    std::vector<int> picked;
  } cases[] = {
      {{30, 30}, {30, 20}},       {{3, 4}, {0, 0}},   {{5, 8}, {5, 5}}, {{55}, {50}},
      {{14, 12, 9}, {14, 12, 4}}, {{60, 7}, {50, 0}}, {{}, {}},
  };
  for (const auto& [owned, picked] : cases) EXPECT_EQ(Counts(AutoSelection(Owned(owned))), picked);
}

}  // namespace
}  // namespace Vorlan::Presentation::Menu::SubSkillMixedMenu::Presenter
