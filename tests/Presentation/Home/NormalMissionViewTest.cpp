/*
 * Checks the widgets that show missions and their rewards: the mission row, the list header, the
 * reward confirm list and the reward icon. The row and header are laid out from inline markup,
 * filled directly with model data, and read back by object name after a Step. The confirm list and
 * the icon come from their own tags and are checked by their rows and by their rectangles. Most
 * tests fill the same widget more than once, so that leftovers of the earlier content would show.
 */
#include <gmock/gmock.h>

#include "App/Extensions/DateTimeExtensions.h"
#include "Presentation/Home/View/NormalMission.h"
#include "Support/Screen/Sight.h"
#include "Support/Screen/UiTest.h"

namespace Vorlan::Presentation::Home::View {
namespace {

namespace Model = Domain::Menu::HomeMenu::Model;

const DateTime Now{2030, 4, 1, 12};

/// A mission row and a list header laid out as the menu lays them out.
class NormalMissionViews : public Testing::UiTest {
 protected:
  NormalMissionViews() {
    // The `name` values are what Part looks up, while the `id` values tie the parts to the
    // component. The Repeat gives the row two reward cells, the limit that the reward test counts
    // on.
    Show(R"(
      <Row name="Row" component="MissionScrollItem">
        <Label id="missionText"/>
        <FillGauge id="progressSlider" name="Gauge"/>
        <Label id="progressText" name="Progress"/>
        <Repeat count="2"><RewardIcon id="rewards" name="Reward"/></Repeat>
        <Object id="detailButton" name="Detail" component="Button"><Label id="detailButtonText" name="DetailText"/></Object>
        <Button id="receiveButton" name="Receive" text="受け取る"/>
      </Row>
      <Column name="Info" component="MissionInfo">
        <Object id="countArea" name="Count"><Label id="countText" name="CountText"/></Object>
        <Object id="periodArea" name="Period"><Label id="periodText" name="PeriodText"/></Object>
        <Label id="nothingText" name="Nothing"/>
      </Column>)");
    row_ = Engine::Stage::Current().FindComponent<MissionScrollItem>();
    info_ = Engine::Stage::Current().FindComponent<MissionInfo>();
  }

  /// Finds hidden parts too.
  Engine::SceneObject& Part(std::string_view name) const {
    const auto named = [name](Engine::SceneObject& object) { return object.Name() == name; };
    // The row is searched before the header and the first match wins, so a name must not be used
    // in both.
    auto found = row_->Object().FindIf(named, Engine::Inactive::Include);
    if (!found) found = info_->Object().FindIf(named, Engine::Inactive::Include);
    return *Engine::Handle(found);
  }
  template <class T>
  T& Part(std::string_view name) const {
    return Part(name).Require<T>();
  }
  bool Visible(std::string_view name) const { return Part(name).ActiveInHierarchy(); }
  std::string Text(std::string_view name) const { return Part<Engine::Label>(name).Text(); }

  MissionScrollItem* row_ = nullptr;
  MissionInfo* info_ = nullptr;
};

TEST_F(NormalMissionViews, RowsFollowTheMissionsStateAndAGoalOfZeroNeverDivides) {
  struct Case {
    int progress, goal;
    bool received;
    bool detail, detailTappable, receive;
    const char *label, *progressText;
    float fill;
  };
  // Zero of zero counts as achieved and fills the gauge, while -1 of 0 falls short and leaves it
  // empty; neither may divide by the goal. In the achieved cases the detail button is hidden but
  // still reads as tappable, since only a received mission turns it off.
  const Case cases[] = {
      {1, 4, false, true, true, false, "詳細", "1/4", 0.25F},         {4, 4, false, false, true, true, "詳細", "4/4", 1.0F},
      {4, 4, true, true, false, false, "受取済", "クリア済み", 1.0F}, {0, 0, false, false, true, true, "詳細", "0/0", 1.0F},
      {-1, 0, false, true, true, false, "詳細", "-1/0", 0.0F},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.progress << "/" << c.goal << (c.received ? " received" : ""));
    row_->Initialize({.MissionText = "勝つ", .Progress = c.progress, .Goal = c.goal, .IsReceived = c.received});
    Step();
    EXPECT_EQ(Visible("Detail"), c.detail);
    EXPECT_EQ(Part<Engine::Button>("Detail").Interactable(), c.detailTappable);
    EXPECT_EQ(Visible("Receive"), c.receive);
    EXPECT_EQ(Text("DetailText"), c.label);
    EXPECT_EQ(Text("Progress"), c.progressText);
    EXPECT_FLOAT_EQ(Part<Common::View::Gauge>("Gauge").FillAmount(), c.fill);
  }
}

TEST_F(NormalMissionViews, ARowShowsOnlyAsManyRewardsAsItHasCells) {
  const Domain::Item::Model::Reward reward{.Amount = 1};
  // Three rewards meet two cells, so the third is dropped.
  row_->Initialize({.Goal = 1, .Rewards = {reward, reward, reward}});
  Step();
  EXPECT_EQ(Engine::Stage::Current().FindComponents<Item::View::Reward>().size(), 2U);
  // The same row now gets a shorter list, and the cell filled a moment ago must not stay.
  row_->Initialize({.Goal = 1, .Rewards = {reward}});
  Step();
  EXPECT_EQ(Engine::Stage::Current().FindComponents<Item::View::Reward>().size(), 1U);
}

TEST_F(NormalMissionViews, TheHeaderShowsCountAndPeriodOnlyForDailyAndWeeklyAndNamesTheKindWhenEmpty) {
  // With five hours left the period is highlighted. The mission list is empty, so the "nothing"
  // text shows even though only 1 of 3 is cleared.
  Model::MissionList daily{
      .MissionType = Model::MissionType::Daily, .TotalNum = 3, .ClearedNum = 1, .ExpiredDate = Now.AddHours(5)};
  info_->SetInfo(Now, daily);
  Step();
  EXPECT_TRUE(Visible("Count"));
  EXPECT_EQ(Text("CountText"), "1/3");
  EXPECT_EQ(Part<Engine::Label>("PeriodText").GetColor(), App::Extensions::HighlightColor);
  EXPECT_EQ(Text("Nothing"), "全てのデイリーミッションを達成しました");
  EXPECT_TRUE(Visible("Nothing"));

  // The header is used again without an expiry, so its label has to return from the highlight
  // colour to white. The received page also has its own wording for an empty list.
  daily.ExpiredDate.reset();
  daily.MissionPageType = Model::MissionPageType::Received;
  info_->SetInfo(Now, daily);
  Step();
  EXPECT_EQ(Text("PeriodText"), "なし");
  EXPECT_EQ(Part<Engine::Label>("PeriodText").GetColor(), Color::White());
  EXPECT_EQ(Text("Nothing"), "受取済みのデイリーミッションはありません");

  // One mission is enough to hide the "nothing" text, and this kind shows neither count nor
  // period.
  info_->SetInfo(Now, {.MissionType = Model::MissionType::Achievement, .Missions = {Model::Mission{}}});
  Step();
  EXPECT_FALSE(Visible("Count"));
  EXPECT_FALSE(Visible("Period"));
  EXPECT_FALSE(Visible("Nothing"));
}

}  // namespace
}  // namespace Vorlan::Presentation::Home::View

namespace Vorlan::Presentation::Home::View {
namespace {

class RewardConfirmList : public Testing::UiTest {};

TEST_F(RewardConfirmList, EachRewardHasARowWithItsNameAndAmountAndANewListReplacesTheOld) {
  Show(R"(<MissionRewardConfirmList/>)");
  auto& list = *Engine::Stage::Current().FindComponent<MissionRewardConfirmScrollViewInitializer>();
  const auto item = std::make_shared<Domain::Item::Model::UnitLevelItem>(1, "灯のかけら", "", "");
  // A reward without an item still gets its row, with the amount alone: "×2".
  list.SetUp({{item, 3}, {nullptr, 2}});
  Step();
  std::vector<std::string> texts;
  for (Engine::SceneObject* row : Find("Rewards").Children()) texts.push_back(row->Find("Text")->Require<Engine::Label>().Text());
  EXPECT_EQ(texts, (std::vector<std::string>{"灯のかけら×3", "×2"}));
  // The two rows from before must go, not merely be joined by the new one.
  list.SetUp({{item, 1}});
  Step();
  EXPECT_EQ(Find("Rewards").Children().size(), 1U);
}

class MissionReward : public Testing::UiTest {};

/// At each size that the missions' lists, their detail, an event's line rewards and a quest's missions give it, a reward whose
/// picture is raised off the foot of its seat stands even the widest amount below the picture, clear of it, and within the seat.
TEST_F(MissionReward, TheAmountStandsBelowItsRaisedPicture) {
  struct Case {
    int size;
    int fontSize;
    const char* picture;
  };
  for (const auto [size, fontSize, picture] : {Case{80, 16, "0.16 0.3 0.84 0.98"}, Case{88, 18, "0.16 0.3 0.84 0.98"},
                                               Case{64, 14, "0.16 0.3 0.84 0.98"}, Case{64, 16, "0.17 0.33 0.83 0.98"}}) {
    SCOPED_TRACE(fmt::format("{} {}", size, fontSize));
    // Size 64 comes twice with different font sizes, so the name carries both and Find cannot land
    // on another turn's icon.
    const std::string name = fmt::format("Reward{}x{}", size, fontSize);
    Show(fmt::format(R"(<RewardIcon name="{}" size="{}" fontSize="{}" picture="{}"/>)", name, size, fontSize, picture));
    Engine::SceneObject& reward = Find(name);
    Below(reward, "Amount").Require<Engine::Label>().SetText("×5000");
    // The layout has to run with the new text before the rectangles are read.
    Step();
    const Rect amount = Below(reward, "Amount").WorldRect();
    const Rect shown = Below(reward, "Icon").WorldRect();
    const Rect seat = Below(reward, "ItemRoot").WorldRect();
    // World y grows upwards and `y` is the lower edge, so the top of the amount may touch the foot
    // of the picture but not pass it.
    EXPECT_LE(amount.Max().y, shown.y);
    EXPECT_GE(amount.y, seat.y);
    // The rectangles do not tell whether the text runs over its own label, so that is checked
    // separately.
    EXPECT_THAT(Testing::Sight::OverflowingLabels(), testing::IsEmpty());
  }
}

}  // namespace
}  // namespace Vorlan::Presentation::Home::View
