/*
 * Checks that each listed story label has a file whose chapter can be found under that label and
 * whose commands are among the known ones. It then reads the sample quest table and checks that
 * the stories named there are in the same list, so a new quest story must be added to the labels
 * first.
 */
#include <gmock/gmock.h>

#include "Core/Text.h"
#include "Engine/Story/Script.h"
#include "Support/Files/SourceFiles.h"

namespace Vorlan::Engine::Story {
namespace {

// The stories that the sample quests and the first tutorials ask for by their labels.
constexpr const char* Labels[] = {"tutorial_quest_0_1_1", "main_quest_1_1_1",  "main_quest_1_1_2", "main_quest_1_5_1",
                                  "main_quest_1_10_1",    "main_quest_1_10_2", "main_quest_2_3_1", "main_quest_2_3_2",
                                  "event_quest_1_1_1",    "event_quest_1_2_2", "scenario_config"};
constexpr const char* Commands[] = {"Bg", "BgScreenFit", "Bgm", "StopBgm", "Se", "Wait", "End", "Chara", "CharaOff"};

TEST(Stories, EachLabelHasItsStoryWhoseCommandsAreKnown) {
  for (const std::string label : Labels) {
    const Chapter chapter = Chapter::Parse(Testing::ReadSourceFile("content/Stories/" + label + ".txt"), label);
    EXPECT_TRUE(chapter.Find(label)) << label;
    for (const ScriptRow& row : chapter.Rows()) {
      // Rows without a command are passed over.
      if (!row.Command.empty()) EXPECT_THAT(Commands, testing::Contains(row.Command)) << label << ":" << row.Line;
    }
  }
  int named = 0;
  for (const std::string& line : Text::Split(Testing::ReadSourceFile("sandbox/data/quests.table"), "\n")) {
    // Takes the first match of a line; tutorial labels are not looked for here.
    const auto found = Text::RegexMatch(line, R"((?:main|event)_quest_\d+_\d+_\d+)");
    if (found.empty()) continue;
    ++named;
    EXPECT_THAT(Labels, testing::Contains(found[0])) << "the sample quests name " << found[0];
  }
  // Without this, a table in which the pattern finds nothing would pass unnoticed.
  EXPECT_GT(named, 0);
}

}  // namespace
}  // namespace Vorlan::Engine::Story
