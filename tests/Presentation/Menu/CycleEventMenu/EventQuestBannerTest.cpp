#include "Data/DataStore/Master/QuestRows.h"
#include "Domain/User/Model/QuestAids.h"
#include "Presentation/Menu/CycleEventMenu/View/CycleEventTop.h"
#include "Support/Screen/UiTest.h"

namespace Vorlan::Presentation::Menu::CycleEventMenu::View {
namespace {

class EventQuestBannerTest : public Testing::UiTest {
 protected:
  EventQuestBannerTest() {
    Show(R"(<Include src="Prefabs/Menu/Quest/EventQuestBanner" name="Banner" size="900 112"/>)");
    banner_ = &Find<EventQuestBanner>("Banner");
  }

  Domain::User::Model::QuestSkipTicket tickets_;
  EventQuestBanner* banner_ = nullptr;
};

// An event's quest may be skipped once its record is held, which is not the same as its clear.
TEST_F(EventQuestBannerTest, TheSkipMarkLightsWhenTheQuestMeetsTheSkipConditionRatherThanWhenItCanBeSkipped) {
  auto row = std::make_shared<Data::DataStore::Master::QuestRowOf<Domain::Master::Model::QuestType::CycleEvent>>();
  row->IsSkip = 0;
  for (const bool isConditionMet : {false, true}) {
    auto quest = std::make_shared<Domain::Quest::Model::Quest>(
        Domain::Quest::Model::Quest{.ID = 1, .ChapterID = 7, .QuestSkip = {false, isConditionMet, 30, tickets_}});
    quest->Battle.Quest = row;
    banner_->SetBannerInfo(quest, nullptr, false);
    EXPECT_EQ(Below(banner_->Object(), "SkipIconObject").ActiveSelf(), isConditionMet);
  }
}

}  // namespace
}  // namespace Vorlan::Presentation::Menu::CycleEventMenu::View
