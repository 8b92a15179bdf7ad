#include "Installation/Frame/MenuFramesFixture.h"

namespace Vorlan::Testing {
namespace {

/// A veteran at the quest's detail of the first main quest, every frame drawn.
class TeamChoiceTest : public MenuFramesTest {
 protected:
  void OpenQuestList() {
    OpenHome();
    for (const char* target : {"GlobalMenuButton_Quest", "QuestGenre1", "メイン・ノーマル", "QuestChapter1"}) {
      drawn_.Wait(target);
      drawn_.Tap(target);
    }
    drawn_.Wait("Quest1");
  }

  void OpenQuestDetail() {
    OpenQuestList();
    drawn_.Tap("Quest1");
    drawn_.Wait("Main_Chapter1_Quest1");
    drawn_.StepSeconds(1);
  }
};

// The team choice opens at a tap, showing the current team's heroes with their marks and the empty slots' "+", which it would
// otherwise make in the frame that first shows them. They are made while the quest's detail shows, every time it shows, as
// what was made for one opening has gone by the next.
TEST_F(TeamChoiceTest, TheTeamChoiceIsMadeWhileTheQuestsDetailShows) {
  OpenQuestDetail();
  robot_.Tap("SelectButton");
  ExpectNoFrameHeld(10, "the team choice");
  drawn_.Wait("EditStartButton");
  drawn_.Tap("BackButton");
  drawn_.Wait("SelectButton");
  // Long enough for the team choice's pictures to go.
  drawn_.StepSeconds(15);
  drawn_.Tap("BackButton");
  drawn_.Wait("Quest1");
  drawn_.Tap("Quest1");
  drawn_.Wait("Main_Chapter1_Quest1");
  drawn_.StepSeconds(1);
  robot_.Tap("SelectButton");
  ExpectNoFrameHeld(10, "the team choice opened again");
}

// The quest's detail opens at a tap on the list, showing its enemies' faces and marks and its rewards, which it would otherwise
// make in the frame that first shows them. They are made while the list shows, with the last open quest, and serve any other.
TEST_F(TeamChoiceTest, TheQuestsDetailIsMadeWhileTheListShows) {
  OpenQuestList();
  drawn_.StepSeconds(1);
  robot_.Tap("Quest1");
  ExpectNoFrameHeld(10, "the quest's detail");
  drawn_.Wait("Main_Chapter1_Quest1");
}

}  // namespace
}  // namespace Vorlan::Testing
