/*
 * Drives a row of three tabs, the last one under a lock, through taps, forced changes and hiding,
 * and compares what the group reports with the tab it holds selected. A hidden group holds its
 * changes back until it shows, and the lock's breaking likewise waits to be seen.
 */
#include "Presentation/Common/View/Tabs.h"
#include "Support/Logs/Logs.h"
#include "Support/Screen/UiTest.h"

namespace Vorlan::Presentation::Common::View {
namespace {

using testing::ElementsAre;

class TabRow : public Testing::UiTest {
 protected:
  TabRow() {
    Show(R"(<Row name="Tabs" component="TabGroup"><Tab text="A"/><Tab text="B"/><Tab text="C"><TabLock/></Tab></Row>)");
    group_ = &Find<TabGroup>("Tabs");
  }

  TabGroup* group_ = nullptr;
};

TEST_F(TabRow, OnlyAnotherValidTabBecomesCurrent) {
  Testing::ExpectErrorLog("Invalid tab index: 3. Valid range is 0 to 2.");
  const auto& tapped = Record(group_->OnTapped());
  group_->Initialize(1);
  robot_.Tap("B");
  robot_.Tap("A");
  group_->ForceTabChanged(3);
  // Index 1 is both the starting tab and the first one tapped, yet it is reported once; the
  // refused index 3 is not reported.
  EXPECT_THAT(tapped, ElementsAre(1, 0));
  EXPECT_TRUE(group_->Tabs()[0]->IsSelected());
  EXPECT_FALSE(group_->Tabs()[1]->IsSelected());
}

TEST_F(TabRow, TheLastChoiceMadeWhileHiddenAppliesOnShowing) {
  const auto& tapped = Record(group_->OnTapped());
  group_->SetActive(false);
  group_->ForceTabChanged(1);
  group_->ForceTabChanged(2);
  EXPECT_THAT(tapped, ElementsAre());
  group_->SetActive(true);
  EXPECT_THAT(tapped, ElementsAre(2));
  EXPECT_TRUE(group_->Tabs()[2]->IsSelected());
}

TEST_F(TabRow, ResetTabsMakesRoomForNewOnes) {
  group_->ResetTabs();
  Engine::Template::Parse(R"(<Tab text="D"/>)", "New")->Instantiate(group_->Object());
  // The new tab has to be in place before this call, which gathers the tabs afresh and selects the
  // first.
  group_->Initialize();
  ASSERT_EQ(group_->Tabs().size(), 1U);
  EXPECT_TRUE(group_->Tabs()[0]->IsSelected());
}

TEST_F(TabRow, ALockTakesTheTapsUntilItHasBeenSeenToBreak) {
  auto& lock = *group_->Object().GetComponentInChildren<TabLock>(Engine::Inactive::Include);
  const auto& refused = Record(lock.OnTapped());
  // Taken while the row still shows. Tapping a point rather than a name lets whatever lies on top,
  // lock or tab, take the tap.
  const Vector2 tab = Engine::ScreenRect(group_->Tabs()[2]->Object()).Center();
  group_->SetActive(false);
  lock.Unlock();
  StepSeconds(2);
  group_->SetActive(true);
  Step();
  robot_.TapAt(tab);
  EXPECT_EQ(refused.size(), 1U);
  EXPECT_EQ(group_->NowSelectId(), 0);

  StepSeconds(1);
  robot_.TapAt(tab);
  EXPECT_EQ(group_->NowSelectId(), 2);
}

}  // namespace
}  // namespace Vorlan::Presentation::Common::View
