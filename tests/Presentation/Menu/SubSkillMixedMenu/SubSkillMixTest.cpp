#include <gtest/gtest.h>

#include "Presentation/Menu/SubSkillMixedMenu/Presenter/SubSkillMixedPresenters.h"
#include "Support/Fakes/ServiceMocks.h"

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

/// The top, the list and the rarities, which note what the presenter last asked of the reset button.
struct Screen final : View::ISubSkillMixedTopRenderer,
                      View::ISubSkillMixedTopObservable,
                      View::IRaritySelectRenderer,
                      View::ISubSkillListRenderer,
                      UseCase::ISubSkillMixedService {
  void SetInteractiveResetButton(bool isActive) override { resettable = isActive; }
  void SetInteractiveMixButton(bool) override {}
  void SetInteractiveAutoButton(bool) override {}
  void SetSelectedCountText(int) override {}
  [[nodiscard]] Stream<> OnClickInfoButton() const override { return info; }
  [[nodiscard]] Stream<> OnClickResetButton() const override { return reset; }
  [[nodiscard]] Stream<> OnClickMixButton() const override { return mix; }
  [[nodiscard]] Stream<> OnClickAutoButton() const override { return autoPick; }
  void OpenPulldown() override {}
  void ClosePulldown() override {}
  void ChangeRarity(GadgetSubSkillRank) override {}
  void Show(const Model::GadgetSubSkillList&) override {}
  void Hide() override {}
  void SetPanelSelectedCount(const Model::SubSkillCounts&, bool) override {}
  [[nodiscard]] Model::GadgetSubSkillList GetUserSubSkills() const override { return owned; }
  void RequestSubSkillMix(Lifetime&, GadgetSubSkillRank, const Model::SubSkillCounts&, Completion<Model::GadgetSubSkillList>,
                          Completion<>) override {}

  Model::GadgetSubSkillList owned;
  bool resettable = false;
  Subject<> info, reset, mix, autoPick;
};

TEST(SubSkillAutoSelection, LeavesTheResetButtonOnWhetherItPickedAnyOrNone) {
  for (const auto amounts : {std::initializer_list<int>{30, 30}, {3, 4}}) {
    Screen screen;
    screen.owned = Owned(amounts);
    Model::SubSkillMixed model;
    testing::NiceMock<Testing::MockModalSystem> modals;
    SubSkillMixedTop top(model, screen, screen, screen, screen, screen, modals);
    top.Show(GadgetSubSkillRank::Common, false);
    EXPECT_FALSE(screen.resettable);
    screen.autoPick.OnNext();
    EXPECT_TRUE(screen.resettable) << *amounts.begin();
  }
}

}  // namespace
}  // namespace Vorlan::Presentation::Menu::SubSkillMixedMenu::Presenter
