/*
 * Builds the quest detail panel from an inline layout and checks which parts show, and with what
 * text, for quests made by MakeQuest. A test alters its quest, passes it to the panel's Show and
 * reads objects back by name. Several tests do so repeatedly on one panel, so state left over from
 * an earlier quest would be noticed. The reward list test calls the panel's Rewards component
 * directly, because the pass and boost flags are arguments of that component's own Show.
 */
#include "Core/Format.h"
#include "Data/DataStore/Master/QuestRows.h"
#include "Domain/Item/Model/Item.h"
#include "Domain/User/Model/QuestAids.h"
#include "Presentation/Menu/QuestMenu/View/QuestDetail.h"
#include "Support/Logs/Logs.h"
#include "Support/Screen/EngineTest.h"

namespace Vorlan::Presentation::Menu::QuestMenu::View {
namespace {

using Domain::Gadget::Model::GadgetSubSkillRank;
using Domain::Quest::Model::QuestPtr;

// The tests rely on the names given here. rankSprites lists two pictures, which is why a lap rank
// of 3 has none to show, and the Repeat over common, rare, sr and ur makes one sub-skill template
// per known rank, so a rank outside those four has no cell to copy.
constexpr std::string_view Panel = R"(
<Column component="StageDetail" rankSprites="Sprites/Marks/LapRank?tint=#3ecf8e;rank=C, Sprites/Marks/LapRank?tint=#39d5ff;rank=B">
  <Label id="questNameText"/><Object id="limitBox"><Label id="limitText"/></Object>
  <Image id="rankImage" name="RankImage"/><Label id="bestTimeText"/><Label id="recommendTotalPowerText"/>
  <Include id="questLevel" src="Prefabs/Menu/Quest/QuestLevel"/>
  <Object id="challengeCountObject" name="Count"><Label id="challengeCountText"/><Label id="challengeCountMaxText"/></Object>
  <Object id="passChallengeCountObject" name="PassCount">
    <Label id="passChallengeCountText" name="PassCountText"/><Label id="passChallengeCountMaxText" name="PassCountMaxText"/>
  </Object>
  <Include id="questInformations" src="Prefabs/Menu/Quest/QuestInformationRow"/>
  <QuestMission id="questMissions"/>
  <Object id="rewards" component="Rewards">
    <Object id="itemsParentObject" name="RewardList">
      <Object id="rewardParent" name="RewardParent">
        <Template id="questRewardOriginalObject"><Include src="Prefabs/Menu/Quest/QuestRewardCell"/></Template>
      </Object>
    </Object>
    <Object id="subSkillsParentObject" name="FeatureSubSkill">
      <Object id="subSkillParent" name="SubSkillParent">
        <Repeat each="common, rare, sr, ur"><Template id="subSkillItems"><SubSkillItem rank="$item" touch=""/></Template></Repeat>
      </Object>
      <Label id="noSubSkillTextObject" name="NoSubSkill"/>
    </Object>
  </Object>
  <Object id="enemyIconParent"><Template id="enemyIconObject"><EnemyIcon size="76"/></Template></Object>
  <Repeat each="enemyDetailButton, clearMissionDetailButton, subSkillDetailButton, stageDetailButton, bestTimeDetailButton,
                switchButton">
    <Button id="$item" name="$item" text="x"/>
  </Repeat>
</Column>)";

class StageDetailTest : public Testing::EngineTest {
 protected:
  // `isAuto` is kept in the master row, which the quest reaches through Battle.Quest, so the row
  // has to be attached before the panel is shown. Everything else stays at its default for the
  // test to fill in.
  QuestPtr MakeQuest(int isAuto) {
    auto row = std::make_shared<Data::DataStore::Master::QuestRowOf<Domain::Master::Model::QuestType::UnitLevelItem>>();
    row->IsAuto = isAuto;
    auto quest =
        std::make_shared<Domain::Quest::Model::Quest>(Domain::Quest::Model::Quest{.QuestSkip = {false, false, 0, tickets_}});
    quest->Battle.Quest = row;
    return quest;
  }

  // Includes inactive objects, since most checks here are about parts that are switched off. A
  // name absent from the layout would dereference null.
  [[nodiscard]] Engine::SceneObject& Find(std::string_view name) const {
    return *panel_.Object().FindIf([name](Engine::SceneObject& o) { return o.Name() == name; }, Engine::Inactive::Include);
  }
  [[nodiscard]] bool IsShown(std::string_view name) const { return Find(name).ActiveInHierarchy(); }
  // Counts the children whether or not they are active, so a cell that was hidden instead of
  // removed would still be counted.
  [[nodiscard]] std::size_t SubSkillCells() const { return Find("SubSkillParent").Children().size(); }

  Domain::User::Model::QuestSkipTicket tickets_;
  StageDetail& panel_ = Build<StageDetail>(Panel);
};

// Each of the three conditions is broken in turn: no auto run, a record time of 0, and ranks 3 and
// 0, which lie on either side of the two that have pictures. The best time button follows isAuto
// alone, so it shows even without a record.
TEST_F(StageDetailTest, TheLapRankShowsOnlyForARecordedAutoRunOfARankThatHasAPicture) {
  struct Case {
    int isAuto;
    int recordTime;
    int rank;
    bool isShown;
  };
  for (const Case& c : {Case{0, 50, 1, false}, Case{1, 0, 1, false}, Case{1, 50, 1, true}, Case{1, 50, 2, true},
                        Case{1, 50, 3, false}, Case{1, 50, 0, false}}) {
    auto quest = MakeQuest(c.isAuto);
    quest->AutoQuestLapRankGroup.RecordTime = c.recordTime;
    quest->AutoQuestLapRankGroup.Rank = c.rank;
    panel_.Show(quest);
    EXPECT_EQ(IsShown("RankImage"), c.isShown) << c.isAuto << " " << c.recordTime << " " << c.rank;
    EXPECT_EQ(IsShown("bestTimeDetailButton"), c.isAuto > 0);
  }
}

TEST_F(StageDetailTest, AQuestThatDropsSubSkillsFeaturesOneFirstAndTheSwitchAlternatesWithTheList) {
  auto quest = MakeQuest(0);
  quest->SubSkillGroups.SubSkillGroups.push_back({.SubSkillRank = GadgetSubSkillRank::SR});
  quest->SubSkillGroups.FeatureSubSkill =
      Domain::Quest::Model::GadgetSubSkillReward{.SubSkill = {.Name = "会心の心得", .Rank = GadgetSubSkillRank::SR}};
  // A non-empty SubSkillGroups makes the switch button appear, and the feature is what the panel
  // opens with.
  panel_.Show(quest);
  EXPECT_TRUE(IsShown("switchButton"));
  EXPECT_TRUE(IsShown("FeatureSubSkill"));
  EXPECT_FALSE(IsShown("RewardList"));
  // Odd taps lead to the list and even ones back to the feature, so the fourth ends on the
  // feature. Its cell has then been set up three times: by Show, by tap 2 and by tap 4.
  for (int tap = 1; tap <= 4; ++tap) {
    panel_.ChangeReward();
    Step();
    EXPECT_EQ(IsShown("RewardList"), tap % 2 == 1) << tap;
    EXPECT_EQ(IsShown("FeatureSubSkill"), tap % 2 == 0) << tap;
  }
  EXPECT_EQ(SubSkillCells(), 1U) << "each return to the sub-skill replaces its cell";
  EXPECT_FALSE(IsShown("NoSubSkill"));

  // The panel was left on the feature. A quest without sub-skills has to bring the list back by
  // itself, as the switch is now hidden and the player could not.
  panel_.Show(MakeQuest(0));
  EXPECT_FALSE(IsShown("switchButton"));
  EXPECT_TRUE(IsShown("RewardList"));
}

TEST_F(StageDetailTest, AFeaturedSubSkillThatIsMissingOrOfNoKnownRankShowsNoCell) {
  auto quest = MakeQuest(0);
  // The quest drops sub-skills but names no feature, so the feature side opens with its "none"
  // text in place of a cell.
  quest->SubSkillGroups.SubSkillGroups.push_back({.SubSkillRank = GadgetSubSkillRank::Common});
  panel_.Show(quest);
  EXPECT_TRUE(IsShown("NoSubSkill"));
  EXPECT_EQ(SubSkillCells(), 0U);

  // Now there is a feature, but its rank matches no template. The "none" text depends on whether a
  // feature exists, not on whether a cell was made, so it is hidden here although no cell appears
  // either.
  quest->SubSkillGroups.FeatureSubSkill =
      Domain::Quest::Model::GadgetSubSkillReward{.SubSkill = {.Rank = static_cast<GadgetSubSkillRank>(7)}};
  // The expectation has to be in place before Show, which is what logs the error.
  Testing::ExpectErrorLog("Invalid rank: ");
  panel_.Show(quest);
  EXPECT_FALSE(IsShown("NoSubSkill"));
  EXPECT_EQ(SubSkillCells(), 0U);
}

TEST_F(StageDetailTest, TheRecommendedPowerIsWrittenWithoutSeparators) {
  auto quest = MakeQuest(0);
  quest->RecommendPower = 123456;
  panel_.Show(quest);
  // The layout gives this label only an id, recommendTotalPowerText, and the object is found under
  // that id with a capital first letter. The expected text is "123456", not "123,456".
  EXPECT_EQ(Find("RecommendTotalPowerText").Require<Engine::Label>().Text(), "123456");
}

TEST_F(StageDetailTest, ChallengesThatAPassAddsShowInThePassCountAlone) {
  auto quest = MakeQuest(0);
  quest->LimitCount = 4;
  quest->LimitCountMax = 5;
  quest->AddQuestEffectModel = {.IsAddQuest = true, .AddQuestCount = 2};
  // The counts are shown as they stand in the quest: 4 and 5, without the AddQuestCount of 2 being
  // added to either.
  panel_.Show(quest);
  EXPECT_TRUE(IsShown("PassCount"));
  EXPECT_FALSE(IsShown("Count"));
  EXPECT_EQ(Find("PassCountText").Require<Engine::Label>().Text(), "4");
  EXPECT_EQ(Find("PassCountMaxText").Require<Engine::Label>().Text(), "5");

  quest->AddQuestEffectModel = {};
  panel_.Show(quest);
  EXPECT_FALSE(IsShown("PassCount"));
  EXPECT_TRUE(IsShown("Count"));

  // A maximum of 0 means that there is no limit to show, so both counts are hidden although
  // LimitCount is still 4.
  quest->LimitCountMax = 0;
  panel_.Show(quest);
  EXPECT_FALSE(IsShown("PassCount"));
  EXPECT_FALSE(IsShown("Count"));
}

// The first-clear rewards lead until the quest is cleared and the completion reward until it is earned; a pass's own reward
// shows only under that pass, a sub-skill box only as a base reward, and only the unit experience is raised by the boosts.
TEST_F(StageDetailTest, TheRewardListOrdersItsRowsByWhatThePlayerHasDoneAndRaisesOnlyTheUnitExperience) {
  using Domain::InGame::Model::PartRate;
  using Domain::Item::Model::ItemType;
  using Domain::Quest::Model::QuestReward;
  // The chance is given in ten-thousandths, so 1250 reads "12.5%", 5 reads "0.05%" and 10000 reads
  // "100%". With 0 the percentage label is off, which the rows below write as "-".
  const auto reward = [](ItemType type, int amount, float tenThousandths) {
    return QuestReward{.Reward = {std::make_shared<Domain::Item::Model::Item>(type, amount, "", "", "item"), amount},
                       .Probability = PartRate::CreateTenThousand(tenThousandths)};
  };
  auto quest = MakeQuest(0);
  // Each reward has its own amount, so a row can be recognised by its number. The box of 9 appears
  // in no expected list, as it is a first-clear reward, while the box of 7 is a base reward and
  // appears in all of them.
  quest->FirstRewards = {reward(ItemType::Coin, 1, 0), reward(ItemType::SubSkillBox, 9, 10000)};
  quest->Rewards = {reward(ItemType::Coin, 2, 1250), reward(ItemType::Coin, 3, 5)};
  quest->Rewards[1].IsAdditional = true;
  quest->BaseRewards = {reward(ItemType::UnitExp, 100, 10000), reward(ItemType::SubSkillBox, 7, 0)};
  quest->QuestMissions.CompleteReward.Reward = reward(ItemType::Coin, 6, 0).Reward;
  struct Case {
    const char* name;
    bool isCleared, isPassReward, isPassExp, isBoost;
    std::vector<std::string> rows;
  };
  const std::string gold = "<color=#E2A016>× {0}</color>";
  // The raises add up instead of multiplying. On a base of 100 the pass adds 100, giving 200, and
  // the boost adds 900, giving 1000; together they give 100 + 100 + 900 = 1100, not 2000. A raised
  // amount is written in the gold markup, a plain one is not.
  const Case cases[] = {
      {"uncleared", false, false, false, false, {"× 6 -", "× 1 -", "× 2 12.5%", "× 100 100%", "× 7 -"}},
      {"cleared, under both passes",
       true,
       true,
       true,
       false,
       {"× 2 12.5%", "× 3 0.05%", Format(gold, 200) + " 100%", "× 7 -", "× 6 -", "× 1 -"}},
      {"cleared, boosted", true, false, false, true, {"× 2 12.5%", Format(gold, 1000) + " 100%", "× 7 -", "× 6 -", "× 1 -"}},
      {"cleared, boosted under the pass",
       true,
       false,
       true,
       true,
       {"× 2 12.5%", Format(gold, 1100) + " 100%", "× 7 -", "× 6 -", "× 1 -"}},
  };
  auto& rewards = *panel_.Object().GetComponentInChildren<Rewards>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing and completing are set together, so in the cleared cases the completion and
    // first-clear rewards both move to the end, with completion still ahead.
    quest->IsCleared = c.isCleared;
    quest->QuestMissions.IsCompleted = c.isCleared;
    rewards.Show(*quest, {.isPassReward = c.isPassReward, .isPassExpBoost = c.isPassExp, .isExpBoost = c.isBoost});
    std::vector<std::string> rows;
    // Reads the rows in child order, which is the order on screen. The whole list is compared, so
    // rows left from the previous case would fail it too.
    for (Engine::SceneObject* row : Find("RewardParent").Children()) {
      const auto text = [row](std::string_view name) {
        const auto* label = row->FindIf([name](Engine::SceneObject& o) { return o.Name() == name; }, Engine::Inactive::Include);
        return label->ActiveSelf() ? label->Require<Engine::Label>().Text() : std::string("-");
      };
      rows.push_back(text("AmountText") + " " + text("PercentageText"));
    }
    EXPECT_EQ(rows, c.rows);
  }
}

}  // namespace
}  // namespace Vorlan::Presentation::Menu::QuestMenu::View
