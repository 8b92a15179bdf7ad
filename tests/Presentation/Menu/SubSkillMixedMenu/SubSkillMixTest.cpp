/*
 * Tests the mixing of sub-skills at three levels: the automatic pick as a plain function, the
 * presenter that runs it on a tap, and the views that show results and rarities. The presenter
 * test replaces its renderers, observables and service with one fake whose subjects play the
 * buttons. The view tests build real templates or small inline layouts and read the object tree
 * after changing it.
 */
#include <gtest/gtest.h>

#include "Presentation/Menu/SubSkillMixedMenu/Presenter/SubSkillMixedPresenters.h"
#include "Presentation/Menu/SubSkillMixedMenu/View/SubSkillMixedViews.h"
#include "Support/Fakes/ServiceMocks.h"
#include "Support/Screen/UiTest.h"

namespace Vorlan::Presentation::Menu::SubSkillMixedMenu::Presenter {
namespace {

// Ids count up from 1 in the order of the amounts, so each entry is distinct even when amounts
// repeat. The rank is left unset for tests that need one to fill in.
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

// Drops the ids and keeps the pick's own order. Zeros are kept too, so an expected list has one
// number for each sub-skill owned, picked or not.
std::vector<int> Counts(const Model::SubSkillCounts& pick) {
  std::vector<int> counts;
  for (const auto& [id, count] : pick) counts.push_back(count);
  return counts;
}

// The pick is a multiple of ten and 50 at most. {14, 12, 9} sums to 35, so 30 are taken and the
// surplus 5 comes off the last, 9 - 5 = 4. {30, 30} stops at 50, which leaves 20 for the second.
// {3, 4} makes no ten, so both fall to 0, and an empty list gives an empty pick.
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
  // Returns the list the test fills in before it calls Show on the presenter.
  [[nodiscard]] Model::GadgetSubSkillList GetUserSubSkills() const override { return owned; }
  void RequestSubSkillMix(Lifetime&, GadgetSubSkillRank, const Model::SubSkillCounts&, Completion<Model::GadgetSubSkillList>,
                          Completion<>) override {}

  Model::GadgetSubSkillList owned;
  bool resettable = false;
  // The button streams above are views of these subjects; a test presses a button by calling
  // OnNext.
  Subject<> info, reset, mix, autoPick;
};

// {30, 30} yields a pick of 50 and {3, 4} yields none, so the two turns cover both outcomes of the
// same tap.
TEST(SubSkillAutoSelection, LeavesTheResetButtonOnWhetherItPickedAnyOrNone) {
  for (const auto amounts : {std::initializer_list<int>{30, 30}, {3, 4}}) {
    Screen screen;
    screen.owned = Owned(amounts);
    Model::SubSkillMixed model;
    testing::NiceMock<Testing::MockModalSystem> modals;
    // The one screen fills five of the constructor's places, one for each interface. Declared
    // last, the presenter is destroyed before the model, the screen and the modals it was given.
    SubSkillMixedTop top(model, screen, screen, screen, screen, screen, modals);
    top.Show(GadgetSubSkillRank::Common, false);
    // Checked before the tap, so that the true below can only come from the automatic pick.
    EXPECT_FALSE(screen.resettable);
    screen.autoPick.OnNext();
    EXPECT_TRUE(screen.resettable) << *amounts.begin();
  }
}

class SubSkillMixViews : public Testing::UiTest {};

// Each sub-skill drawn stands on the plate of its own rank, two to a row, without a number owned that it does not carry.
TEST_F(SubSkillMixViews, TheResultShowsEachDrawOnItsRanksRowTwoToARow) {
  Show(R"(<Include src="Prefabs/App/Modal/SubSkillMixed/ModalSubSkillMixResult"/>)");
  auto& modal = *Engine::Stage::Current().FindComponent<View::ModalSubSkillMixResult>();
  // Amounts of 0 mark draws that carry no owned number; an active "Amount" object anywhere in the
  // modal then fails the test.
  Model::GadgetSubSkillList drawn = Owned({0, 0, 0});
  const GadgetSubSkillRank ranks[] = {GadgetSubSkillRank::UR, GadgetSubSkillRank::Rare, GadgetSubSkillRank::Common};
  for (std::size_t i = 0; i < drawn.size(); ++i) drawn[i]->Rank = ranks[i];
  modal.Initialize(std::make_shared<Model::ModalSubSkillMixResultParameters>(drawn));
  Step(60);
  std::vector<std::string> rows;
  int panels = 0;
  // A rank's row counts only if its parents are active as well, which leaves out rows inside a
  // hidden panel. Three draws at two to a row need two panels, the second half filled.
  modal.Object().ForEach([&](Engine::SceneObject& object) {
    if (object.Name() == "MixedSubSkillPanel" && object.ActiveSelf()) ++panels;
    if (object.GetComponent<Gadget::View::GadgetSubSkillScrollItem>() && object.ActiveInHierarchy())
      rows.push_back(object.Name());
    if (object.Name() == "Amount" && object.ActiveInHierarchy()) ADD_FAILURE() << "A draw shows a number owned.";
  });
  EXPECT_EQ(panels, 2);
  // The names come in the order of the tree, so this checks the order of the draws along with
  // their ranks.
  EXPECT_EQ(rows, (std::vector<std::string>{"SubSkillUR", "SubSkillRare", "SubSkillCommon"}));
}

// Given parameters of another kind, each modal of the mix stays as its template has it, and logs nothing.
TEST_F(SubSkillMixViews, TheMixsModalsTakeOtherParametersSilently) {
  for (const char* modal : {"ModalSubSkillMixConfirm", "ModalSubSkillMixResult", "ModalSubSkillMixShortage"}) {
    SCOPED_TRACE(modal);
    auto& root = Build(fmt::format(R"(<Canvas><Include src="Prefabs/App/Modal/SubSkillMixed/{}"/></Canvas>)", modal));
    // The search goes by the common base class, so one call serves all three modals, and it
    // includes inactive objects in case the template starts hidden.
    root.GetComponentInChildren<Modal::View::ModalBase>(Engine::Inactive::Include)
        ->Initialize(std::make_shared<Model::ModalSubSkillMixedPrecautionsParameters>());
    Step();
    // Each modal's tree is destroyed and a step taken before the next is built, so that the turns
    // share no objects.
    root.Destroy();
    Step();
  }
}

TEST_F(SubSkillMixViews, TheChosenRarityShowsItsMarkBesideItsName) {
  // The ids tie the objects to the component's parts, while the names are what the lookups below
  // search by.
  Show(R"(
    <Object name="Rarity" component="RaritySelect Animator" id="pullDownAnimator" size="300 56" raritySprites="Sprites/Marks/Rank?label=C, Sprites/Marks/Rank?label=R,
                                                                                Sprites/Marks/Rank?label=SR, Sprites/Marks/Rank?label=UR">
      <Button id="pullDownButton" anchor="fill"><Image id="currentRarityIcon" name="Mark" size="32"/><Label id="currentRarityText" name="Name"/></Button>
      <Column id="pullDown" active="false"/>
    </Object>)");
  auto& rarity = Find<View::RaritySelect>("Rarity");
  const auto mark = [&rarity] { return Below(rarity.Object(), "Mark").Require<Engine::Image>().GetSprite(); };
  rarity.ChangeRarity(GadgetSubSkillRank::UR);
  // Kept for comparison: a mark that is merely present could still be the one left from the rank
  // before.
  const Engine::SpritePtr ur = mark();
  EXPECT_NE(ur, nullptr);
  EXPECT_EQ(TextBelow(rarity.Object(), "Name"), "UltraRare");
  rarity.ChangeRarity(GadgetSubSkillRank::Common);
  EXPECT_NE(mark(), nullptr);
  EXPECT_NE(mark(), ur);
  // A value outside the named ranks clears both the mark and the name, where the ones of Common
  // would otherwise stay on screen.
  rarity.ChangeRarity(GadgetSubSkillRank(0));
  EXPECT_EQ(mark(), nullptr);
  EXPECT_EQ(TextBelow(rarity.Object(), "Name"), "");
}

}  // namespace
}  // namespace Vorlan::Presentation::Menu::SubSkillMixedMenu::Presenter
