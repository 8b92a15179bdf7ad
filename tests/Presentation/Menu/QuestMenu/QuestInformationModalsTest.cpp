/*
 * Opens quest modals from their real prefabs with prepared parameters, then checks the texts,
 * sizes and positions that result. Each test builds its domain data, passes it to Open, which
 * initializes the modal and steps frames, and then searches the scene for the objects to measure.
 * Objects are found by label text, component or name, so the tests depend on the prefabs' wording
 * and nesting. Where a size depends on the font or on the prefab's heading, it is measured from
 * the scene instead of being written as a constant.
 */
#include "App/Modal/AbstractModal.h"
#include "Data/DataStore/Master/QuestRows.h"
#include "Domain/Menu/QuestMenu/Model/QuestParameters.h"
#include "Domain/User/Model/QuestAids.h"
#include "Engine/Ui/Label.h"
#include "Engine/Ui/LayoutGroups.h"
#include "Support/Screen/UiTest.h"

namespace Vorlan::Presentation::Menu::QuestMenu::View {
namespace {

using Domain::Gadget::Model::GadgetSubSkillRank;
using Domain::InGame::Model::PartRate;
using Domain::Quest::Model::GadgetSubSkillGroup;

class QuestInformationModals : public Testing::UiTest {
 protected:
  // The prefab at path must contain an AbstractModal, since the result of the search is used
  // unchecked. The search includes inactive objects, so a modal that starts inactive is found too.
  // The 60 steps come before any measuring, so callers read the scene after those frames have run.
  Engine::SceneObject& Open(std::string_view path, std::shared_ptr<App::Modal::Parameters> parameters) {
    auto& root = Build(fmt::format(R"(<Canvas><Include src="{}"/></Canvas>)", path));
    root.GetComponentInChildren<App::Modal::AbstractModal>(Engine::Inactive::Include)->Initialize(std::move(parameters));
    Step(60);
    return root;
  }

  /// The group under its rank's heading.
  static Engine::SceneObject& RankGroup(Engine::SceneObject& root, std::string_view rank) {
    // The whole text must match, so "R" does not find "UR" or "SR". Inactive objects are included
    // because the test also looks up ranks that it expects to be hidden.
    auto* heading = root.FindIf(
        [rank](Engine::SceneObject& o) {
          const auto* label = o.GetComponent<Engine::Label>();
          return label && label->Text() == rank;
        },
        Engine::Inactive::Include);
    // Two levels up: from the heading to the row that holds it, then to the group. A prefab that
    // nests the heading differently breaks this step.
    return *Engine::Handle(heading)->Parent()->Parent();
  }
  static Engine::SceneObject& Cells(Engine::SceneObject& group) {
    return *Engine::Handle(group.FindIf([](Engine::SceneObject& o) { return o.GetComponent<Engine::Grid>() != nullptr; }));
  }

  // The rate is given in ten-thousandths, so 1250 reads as 12.5% and 1000 as 10%. With rewards at
  // 0 the group exists but its list stays empty.
  static GadgetSubSkillGroup Group(GadgetSubSkillRank rank, int rewards, int tenThousandths) {
    GadgetSubSkillGroup group{.SubSkillRank = rank,
                              .Percentage = PartRate::CreateTenThousand(static_cast<float>(tenThousandths))};
    for (int i = 0; i < rewards; ++i) group.SubSkillRewards.push_back({.SubSkill = {.Name = "会心の心得", .Rank = rank}});
    return group;
  }
};

TEST_F(QuestInformationModals, EachRankOfDropsIsAsTallAsItsRowsOfTwoCellsAndARankWithoutDropsIsHidden) {
  Domain::Quest::Model::GadgetSubSkillGroups groups;
  // Covers both ways a rank can lack drops: Common is present with no rewards, and R is not in the
  // data at all.
  groups.SubSkillGroups = {Group(GadgetSubSkillRank::Common, 0, 5000), Group(GadgetSubSkillRank::SR, 4, 1000),
                           Group(GadgetSubSkillRank::UR, 5, 1250)};
  auto& root = Open("Prefabs/App/Modal/Quest/ModalQuestDropSubSkill",
                    std::make_shared<Domain::Menu::QuestMenu::Model::QuestDropSubSkillParameters>(groups));
  struct Case {
    std::string_view rank;
    int rows;
    std::string percentage;
  };
  // Two cells to a row, rounded up: 5 rewards need 3 rows and 4 need 2.
  for (const Case& c : {Case{"UR", 3, "12.5%"}, Case{"SR", 2, "10%"}}) {
    Engine::SceneObject& group = RankGroup(root, c.rank);
    Engine::SceneObject& cells = Cells(group);
    ASSERT_TRUE(group.ActiveInHierarchy()) << c.rank;
    // The group's first child is its heading row, and the last child of that row is the
    // percentage.
    EXPECT_EQ(group.Children().front()->Children().back()->Require<Engine::Label>().Text(), c.percentage) << c.rank;
    // The height taken by whatever stands over the cells, measured so that the check below
    // concerns the rows alone: 312 plus this for UR, 208 plus this for SR.
    const float above = group.WorldRect().Max().y - cells.WorldRect().Max().y;
    EXPECT_FLOAT_EQ(group.Size().y, (96 + 8) * static_cast<float>(c.rows) + above) << c.rank;
  }
  EXPECT_FALSE(RankGroup(root, "R").ActiveInHierarchy());
  EXPECT_FALSE(RankGroup(root, "C").ActiveInHierarchy()) << "a rank without rewards";
}

TEST_F(QuestInformationModals, TheBoostOfferWritesItsGainLargeAndInGold) {
  auto& root = Open("Prefabs/App/Modal/Quest/ModalExpBoostConfirm",
                    std::make_shared<Domain::Menu::QuestMenu::Model::ExpBoostConfirmParameters>(false));
  // Only the opening word is used to find the label; the full text is compared afterwards, so a
  // wrong ending fails with both texts printed.
  auto* message = root.FindIf([](Engine::SceneObject& o) {
    const auto* label = o.GetComponent<Engine::Label>();
    return label && label->Text().starts_with("広告");
  });
  ASSERT_NE(message, nullptr);
  // The markup is part of the expected text: the gain has both a size and a colour tag, while the
  // remaining count has the colour alone.
  EXPECT_EQ(message->Require<Engine::Label>().Text(),
            "広告を視聴すると\nクエストを5回クリアするまで\nリザルト時の獲得ユニットEXPが<size=36><color=#FFCA1A>+900%</size></"
            "color>\nあと<color=#FFCA1A> 0回 </color>発動可能");
}

// The stage's gimmicks stand as chips, the shortest names first, each 10 after the one before; a chip that would pass the right
// edge starts a row 45 lower, a chip wider than the row included, which leaves no room beside it.
TEST_F(QuestInformationModals, TheStagesGimmicksLineUpShortestFirstAndWrapAtTheRightEdge) {
  const Domain::User::Model::QuestSkipTicket tickets;
  auto quest =
      std::make_shared<Domain::Quest::Model::Quest>(Domain::Quest::Model::Quest{.QuestSkip = {false, false, 0, tickets}});
  quest->Battle.Quest = std::make_shared<Data::DataStore::Master::QuestRowOf<Domain::Master::Model::QuestType::Main>>();
  std::string wideName;
  // Fifty wide characters make a chip broader than its row; the assertion on chips[3] below
  // confirms this before the wrap is checked.
  for (int i = 0; i < 50; ++i) wideName += "霧";
  // Given with lengths 6, 50, 2 and 4, so the order has to change to pass. No two lengths are
  // equal, so the order of ties is left open.
  quest->Battle.GimmickGroup.Gimmicks = {{.Name = "六文字の罠だ"}, {.Name = wideName}, {.Name = "氷床"}, {.Name = "四文字罠"}};
  auto& root = Open("Prefabs/App/Modal/Quest/ModalStageDetail",
                    std::make_shared<Domain::Menu::QuestMenu::Model::StageDetailParameters>(quest));
  Engine::SceneObject& parent = Below(root, "Gimmicks");
  const auto& chips = parent.Children();
  ASSERT_EQ(chips.size(), 4U);
  std::vector<std::string> names;
  for (Engine::SceneObject* chip : chips) names.push_back(chip->GetComponentInChildren<Engine::Label>()->Text());
  EXPECT_EQ(names, (std::vector<std::string>{"氷床", "四文字罠", "六文字の罠だ", wideName}));
  for (Engine::SceneObject* chip : chips) {
    EXPECT_FLOAT_EQ(chip->Size().x, chip->GetComponentInChildren<Engine::Label>()->PreferredWidth() + 20);
  }
  // Without this the last position would prove only an ordinary wrap, not the case of a chip that
  // no row can hold.
  ASSERT_GT(chips[3]->Size().x, parent.Size().x);
  const float w0 = chips[0]->Size().x;
  const float w1 = chips[1]->Size().x;
  EXPECT_EQ(chips[0]->AnchoredPosition(), Vector2(0, 0));
  EXPECT_EQ(chips[1]->AnchoredPosition(), Vector2(w0 + 10, 0));
  // Both earlier widths plus two gaps of 10.
  EXPECT_EQ(chips[2]->AnchoredPosition(), Vector2(w0 + w1 + 20, 0));
  EXPECT_EQ(chips[3]->AnchoredPosition(), Vector2(0, -45));
}

}  // namespace
}  // namespace Vorlan::Presentation::Menu::QuestMenu::View
