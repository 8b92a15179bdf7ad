/*
 * Checks the marks on an event quest's banner: skip, mission stars, finished, lock and new. Each
 * test fills the banner through SetBannerInfo and reads which named parts are active. The unlock
 * animation also leaves a record in the preferences, which the fixture hands to the banner before
 * use and the tests read back.
 */
#include "Data/DataStore/Master/QuestRows.h"
#include "Domain/User/Model/QuestAids.h"
#include "Engine/Storage/Preferences.h"
#include "Presentation/Menu/CycleEventMenu/View/CycleEventTop.h"
#include "Support/Screen/UiTest.h"

namespace Vorlan::Presentation::Menu::CycleEventMenu::View {
namespace {

class EventQuestBannerTest : public Testing::UiTest {
 protected:
  EventQuestBannerTest() {
    Show(R"(<Include src="Prefabs/Menu/Quest/EventQuestBanner" name="Banner" size="900 112"/>)");
    banner_ = &Find<EventQuestBanner>("Banner");
    banner_->Construct(Engine::Preferences::Current());
  }

  Domain::Quest::Model::QuestPtr Quest(int id, bool isUnlocked = true) const {
    auto quest = std::make_shared<Domain::Quest::Model::Quest>(Domain::Quest::Model::Quest{
        .ID = id, .ChapterID = 7, .QuestSkip = {false, false, 30, tickets_}, .UnlockCondition = {isUnlocked}});
    // The row's type is what makes this a cycle event quest, the kind whose name appears in the
    // unlock key.
    quest->Battle.Quest = std::make_shared<Data::DataStore::Master::QuestRowOf<Domain::Master::Model::QuestType::CycleEvent>>();
    return quest;
  }
  bool IsOn(std::string_view name) const { return Below(banner_->Object(), name).ActiveSelf(); }

  Domain::User::Model::QuestSkipTicket tickets_;
  EventQuestBanner* banner_ = nullptr;
};

// An event's quest may be skipped once its record is held, which is not the same as its clear.
TEST_F(EventQuestBannerTest, TheSkipMarkLightsWhenTheQuestMeetsTheSkipConditionRatherThanWhenItCanBeSkipped) {
  auto row = std::make_shared<Data::DataStore::Master::QuestRowOf<Domain::Master::Model::QuestType::CycleEvent>>();
  // IsSkip stays 0 in both passes while the condition flips, so a mark that followed IsSkip would
  // fail one of them.
  row->IsSkip = 0;
  for (const bool isConditionMet : {false, true}) {
    auto quest = std::make_shared<Domain::Quest::Model::Quest>(
        Domain::Quest::Model::Quest{.ID = 1, .ChapterID = 7, .QuestSkip = {false, isConditionMet, 30, tickets_}});
    quest->Battle.Quest = row;
    banner_->SetBannerInfo(quest, nullptr, false);
    EXPECT_EQ(Below(banner_->Object(), "SkipIconObject").ActiveSelf(), isConditionMet);
  }
}

// The stars follow the quest's three missions, all dark without the player's record of them. The unlock is shown once, under
// the key that the quest list reads with the kind's name, and its end brings the new mark back.
TEST_F(EventQuestBannerTest, TheStarsFollowTheMissionsAndAnOpenedQuestUnlocksOnceUnderTheKeyOfTheQuestList) {
  const auto stars = [this] {
    std::string lit;
    for (Engine::SceneObject* star : Below(banner_->Object(), "Conditions").Children())
      lit += star->Children().back()->ActiveSelf() ? '*' : '.';
    return lit;
  };
  // Conditions 1 and 3 are met and 2 is left unset, hence the dark star in the middle.
  const Domain::Menu::CycleEventMenu::Model::UserQuestMissionData missions{.QuestId = 3, .Condition1 = true, .Condition3 = true};
  banner_->SetBannerInfo(Quest(3), &missions, true);
  EXPECT_EQ(stars(), "*.*");
  EXPECT_TRUE(IsOn("Finished"));
  banner_->SetBannerInfo(Quest(3), nullptr, false);
  EXPECT_EQ(stars(), "...");
  EXPECT_FALSE(IsOn("Finished"));

  EXPECT_TRUE(IsOn("NewMark"));
  banner_->PlayUnlockAnimation();
  // The key ends in chapter 7 and quest 3. It is already written while the animation still runs,
  // before any time passes.
  EXPECT_EQ(Engine::Preferences::Current().GetInt("QuestUnlockAnimation_CycleEvent_7_3"), 1);
  EXPECT_TRUE(IsOn("Lock"));
  EXPECT_FALSE(IsOn("NewMark"));
  StepSeconds(1);
  EXPECT_FALSE(IsOn("Lock"));
  EXPECT_TRUE(IsOn("NewMark"));
  banner_->PlayUnlockAnimation();
  EXPECT_FALSE(IsOn("Lock")) << "played once";

  // Quest 4 is locked, so playing must neither write its key nor bring up the new mark.
  banner_->SetBannerInfo(Quest(4, false), nullptr, false);
  banner_->PlayUnlockAnimation();
  EXPECT_EQ(Engine::Preferences::Current().GetInt("QuestUnlockAnimation_CycleEvent_7_4"), 0) << "a locked quest waits";
  EXPECT_FALSE(IsOn("NewMark"));
}

}  // namespace
}  // namespace Vorlan::Presentation::Menu::CycleEventMenu::View
