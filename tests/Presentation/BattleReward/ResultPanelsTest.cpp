#include <map>

#include "Presentation/BattleReward/View/ResultPopups.h"
#include "Presentation/BattleReward/View/ResultRewardLists.h"
#include "Presentation/BattleReward/View/ResultUnitList.h"
#include "Support/Fakes/FixedGameTime.h"
#include "Support/Fakes/RecordedSounds.h"
#include "Support/Fakes/UnitReinforceServiceStub.h"
#include "Support/Logs/Logs.h"
#include "Support/Screen/EngineTest.h"

namespace Vorlan::Presentation::BattleReward::View {
namespace {

using Domain::Gadget::Model::GadgetSubSkillRank;

/// Sub-skills by id, of the given ranks.
class SubSkills final : public Domain::Gadget::UseCase::IGadgetService {
 public:
  explicit SubSkills(std::map<int, GadgetSubSkillRank> ranks) : ranks_(std::move(ranks)) {}

  [[nodiscard]] Domain::Gadget::Model::GadgetPtr RequestGetGadget(int) const override { return nullptr; }
  [[nodiscard]] Domain::Gadget::Model::GadgetList RequestGetGadgets() const override { return {}; }
  [[nodiscard]] Domain::Gadget::Model::GadgetSubSkillPtr RequestGetGadgetSubSkill(int id) const override {
    const auto found = ranks_.find(id);
    // An id outside the map has no sub-skill at all, which differs from one whose rank is unknown.
    if (found == ranks_.end()) return nullptr;
    return std::make_shared<Domain::Gadget::Model::GadgetSubSkill>(
        Domain::Gadget::Model::GadgetSubSkill{.GadgetSubSkillId = id, .Name = "技" + std::to_string(id), .Rank = found->second});
  }
  [[nodiscard]] Domain::Gadget::Model::GadgetSubSkillList RequestGetGadgetSubSkills() const override { return {}; }
  void RequestEquipGadgetSubSkill(Lifetime&, int, int, int, Completion<>, Completion<>) override {}
  [[nodiscard]] bool HasAttachment(int) const override { return false; }
  [[nodiscard]] bool HasAttachmentsWithRarityHigher(int) const override { return false; }

 private:
  std::map<int, GadgetSubSkillRank> ranks_;
};

// The Repeat makes one template for each rank and names it after the rank. A cell made from it is
// then called "rare(Clone)", and the test reads from this which template was chosen.
constexpr std::string_view SubSkillList = R"(
<Object component="ResultRewardSubskillList">
  <Object id="iconParent" name="Cells">
    <Repeat each="common, rare, sr, ur">
      <Template id="subSkillCells">
        <Object component="ResultRewardSubskill" name="$item">
          <Object id="body"><SubSkillItem id="subSkillItem" rank="$item" touch=""/><Object id="newEffect" name="New"/></Object>
        </Object>
      </Template>
    </Repeat>
  </Object>
</Object>)";

/// A ladder of ranks whose second begins at 5 and whose third at 25, for a player of rank 2.
struct SecondRank final : Domain::User::UseCase::IPlayerLevelExpSettingsService {
  // With 5 experience held, the rank below is just complete and 20 of the 25 are still to be
  // earned.
  [[nodiscard]] int GetPrevNeedNextLevelExp() const override { return 5; }
  [[nodiscard]] int GetNeedNextLevelExp() const override { return 25; }
  [[nodiscard]] int GetNowMaxExp() const override { return 5; }
};

/// Levels of heroes for a result that has none.
using NoUnitLevels = Testing::UnitReinforceServiceStub;

struct NoPasses final : Domain::UsefulPass::UseCase::IUsefulPassService {
  [[nodiscard]] std::vector<Domain::UsefulPass::Model::UsefulPassListModel> GetUsefulPassList() const override { return {}; }
  void SetUsefulPassList(std::vector<Domain::UsefulPass::Model::UsefulPassListModel>) override {}
  [[nodiscard]] std::vector<Domain::UsefulPass::Model::UsefulPassCellModel> GetUsefulPassCellList() const override { return {}; }
  [[nodiscard]] std::vector<Domain::UsefulPass::Model::PassExpirationModel> GetExpirationModels() override { return {}; }
  [[nodiscard]] int GetBoostExpMultiple() const override { return 0; }
  [[nodiscard]] bool HasEffect(Domain::UsefulPass::Model::UsefulPassEffectType) const override { return false; }
};

// The rank-up window starts inactive and is a sibling of the labels it interrupts. The count of
// the next rank is named Next, so that the test can read it while it runs.
constexpr std::string_view UnitList = R"(
<Canvas><Column component="ResultUnitList" playerRankUpEffect="@rankUp">
  <Label id="prevPlayerRank"/><Object id="newPlayerRankArrow"/><Label id="newPlayerRank"/>
  <Label id="playerExpDiff"/><Label id="playerNextExp" name="Next" component="CountAnimation"/>
  <FillGauge id="playerExpGauge" name="Gauge"/>
  <Label id="coin" component="CountAnimation"/><Label id="coinDiff"/>
  <Object id="boostArea"><Object id="boostIcon"/><Object id="passIcon"/><Label id="boostExp"/></Object>
  <Object id="noUnits"/><Object id="iconParent"><Template id="unitCell"><Object/></Template></Object>
  <Animator id="rankUp" name="rankUp" component="PlayerRankUpEffect" active="false">
    <state name="Result_RewardGet_Animation_S" duration="0.1"/>
    <Repeat count="4"><Label id="numbers"/></Repeat>
    <Button id="confirmButton" name="RankUpOK" text="OK"/>
  </Animator>
</Column></Canvas>)";

class ResultPanelsTest : public Testing::EngineTest {
 protected:
  Testing::RecordedSounds sounds_;
};

TEST_F(ResultPanelsTest, ASubSkillOfNoKnownRankIsSkippedAndTheOthersAppearTogether) {
  // The 7 is cast on purpose to a rank that the list has no template for. It sits between two good
  // ids, so stopping at it would lose the third cell.
  SubSkills gadgets({{1, GadgetSubSkillRank::Rare}, {2, static_cast<GadgetSubSkillRank>(7)}, {3, GadgetSubSkillRank::UR}});
  auto& list = Build<ResultRewardSubskillList>(SubSkillList);
  list.Construct(gadgets, sounds_);
  Testing::ExpectErrorLog("Invalid rank: ");
  bool isDone = false;
  Start(lifetime_, list.ShowAsync({1, 2, 3}, {3}), [&isDone] { isDone = true; });

  // Counts children that carry a component, as the cells made from the templates do with their
  // ResultRewardSubskill.
  const auto cells = [&list] {
    std::vector<std::string> names;
    for (const Engine::SceneObject* cell : list.Object().Find("Cells")->Children())
      if (cell->GetComponent<Engine::Component>()) names.emplace_back(cell->Name());
    return names;
  };
  EXPECT_EQ(cells(), (std::vector<std::string>{"rare(Clone)", "ur(Clone)"}));
  StepSeconds(0.3F);
  EXPECT_EQ(sounds_.effects.size(), 2U) << "both cells appear after the same delay";
  // Makes 1.3 seconds in all, just past the 1.25 that three ids take.
  StepSeconds(1.0F);
  EXPECT_TRUE(isDone) << "three ids wait 1.25 seconds, the skipped one included";
}

TEST_F(ResultPanelsTest, ANewRecordOfALapRankWithoutAMarkWarnsAndShowsNoMark) {
  auto& effect = Build<NewRecordEffect>(R"(
<Animator component="NewRecordEffect" active="false">
  <state name="Result_RewardGet_Animation_S" duration="0.1"/>
  <Label id="record"/>
  <Repeat each="C, B, A, S"><Label id="ranks" name="$item" text="$item"/></Repeat>
  <Button id="confirmButton" text="OK"/>
</Animator>)");
  bool isDone = false;
  // The warning names the rank one higher than the value passed: 5 is reported as lap rank 6. The
  // markup has marks for four ranks, so none fits, and none of the four may be shown in its place.
  Start(lifetime_, effect.PlayAsync(125, 5), [&isDone] { isDone = true; });
  EXPECT_TRUE(Testing::WasLogged("The lap rank 6 has no mark."));
  for (const char* rank : {"C", "B", "A", "S"}) EXPECT_FALSE(effect.Object().Find(rank)->ActiveSelf()) << rank;
  // Far longer than the 0.1 seconds of the animation, so what still holds the coroutine is the
  // button that nobody has pressed.
  StepSeconds(1);
  EXPECT_FALSE(isDone) << "it waits for the player";
}

TEST_F(ResultPanelsTest, AfterARankUpTheNextRanksCountTakesTheWholeGain) {
  // The second guided battle: 5 experience from none, exactly what the second rank asks, so the new rank starts empty.
  Testing::FixedGameTime time;
  Domain::User::Model::UserAttribute player{time};
  player.Level.SetValue(2);
  player.TotalExp.SetValue(5);
  const Domain::User::Model::Wallet wallet;
  const SecondRank ranks;
  const NoUnitLevels units;
  const NoPasses passes;
  auto& list = Build<ResultUnitList>(UnitList);
  list.Construct(player, wallet, ranks, units, passes, sounds_);
  Domain::InGame::Model::VictoryDetail detail;
  // One rank gained is what splits the count in two: first the old rank's down to 0, then, after
  // the rank-up window, the new rank's.
  detail.BattleResultInfo.PlayerLevelUp.PlayerLevelUpValue = 1;
  // No completion is awaited here, as Show stops at the rank-up window until the button is tapped
  // further down.
  Start(lifetime_, list.Show(detail));
  const auto next = [&list] { return list.Object().Find("Next")->Require<Engine::Label>().Text(); };

  StepSeconds(1.5F);
  ASSERT_TRUE(list.Object().Find("rankUp/RankUpOK")->ActiveInHierarchy());
  EXPECT_EQ(next(), "0") << "the old rank's count ran out";
  robot_.Tap("RankUpOK");
  StepSeconds(0.5F);
  // Read in the middle of the count. A value strictly between 20 and 25 shows that it started at
  // the new rank's 25 and is still moving, where a jump straight to the end would give 20.
  const int halfway = std::stoi(next());
  EXPECT_GT(halfway, 20) << "the new rank's count runs down from 25 by the gain";
  EXPECT_LT(halfway, 25);
  StepSeconds(1);
  // The 25 that the third rank asks, less the 5 held.
  EXPECT_EQ(next(), "20");
}

}  // namespace
}  // namespace Vorlan::Presentation::BattleReward::View
