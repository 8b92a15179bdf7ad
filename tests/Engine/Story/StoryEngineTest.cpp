/*
 * Plays short scripts through the story engine and checks what it asks a recording stage to show.
 * Text is parsed into a chapter, the chapter is added to the engine, and a jump to a label starts
 * it; from there taps and passed time move it on. The stage keeps figures, sounds and backgrounds
 * as strings in the order of the calls, but just the latest message, so a test can compare both
 * the sequence and what is on show. The fixture adds the shared script before each of its tests,
 * and the parser is also tested without an engine.
 */
#include <gmock/gmock.h>

#include "Engine/Story/StoryEngine.h"
#include "Support/Logs/Logs.h"

namespace Vorlan::Engine::Story {
namespace {

using testing::ElementsAre;

constexpr char Script[] = R"(# A comment, and a blank line.

*first
@Bg Sprites/Story/Street
@Bgm Evening
ソラ：こんばんは。
夜が来る。\n灯りがともる。
@Wait 0.5
@Se Bell
ユウナギ: 行こう！
*second
二つ目。
@End
ここには来ない。
)";

/// Writes down what the stage is asked to show.
struct Stage final : IStoryStage {
  void SetBackground(const std::string& address) override { calls.push_back("bg " + address); }
  void SetMessage(const std::string& speaker, const std::string& text, bool isComplete) override {
    shown = {speaker, text};
    complete = isComplete;
  }
  // The place is written as its number: left is 0, center 1 and right 2. A figure that is taken
  // away comes with an empty picture and speaker, which leaves "figure 2  " with two spaces at its
  // end.
  void SetFigure(FigurePlace place, const std::string& address, const std::string& speaker) override {
    calls.push_back(fmt::format("figure {} {} {}", static_cast<int>(place), address, speaker));
  }
  void SetUiStatus(UiStatus status) override { statuses.push_back(status); }
  void PlayBgm(const std::string& name) override { calls.push_back("bgm " + name); }
  void StopBgm() override { calls.push_back("stop"); }
  void PlaySe(const std::string& name) override { calls.push_back("se " + name); }

  std::vector<std::string> calls;
  BacklogEntry shown;
  // Page() loops on this flag, so a line must be on show when it is called: if taps could not
  // complete one, the loop would not end.
  bool complete = false;
  std::vector<UiStatus> statuses;
};

class Story : public testing::Test {
 protected:
  Story() { engine_.AddChapter(Chapter::Parse(Script, "chapter")); }

  /// Taps until the line is whole and then once more.
  void Page() {
    while (!stage_.complete) engine_.Tap();
    engine_.Tap();
  }

  Stage stage_;
  // Built from stage_, which must therefore be declared before it. The round numbers keep the sums
  // easy: a tenth of a second for a character, one second before auto turns a page.
  StoryEngine engine_{stage_, {.CharactersPerSecond = 10, .AutoPageSeconds = 1}};
};

TEST(StoryScript, ReadsLabelsCommandsSpeakersAndNarration) {
  const Chapter chapter = Chapter::Parse(Script, "chapter");
  ASSERT_EQ(chapter.Rows().size(), 10);
  EXPECT_EQ(chapter.Rows()[0], (ScriptRow{.Command = "Bg", .Arguments = {"Sprites/Story/Street"}, .Line = 4}));
  EXPECT_EQ(chapter.Rows()[2], (ScriptRow{.Speaker = "ソラ", .Text = "こんばんは。", .Line = 6}));
  EXPECT_EQ(chapter.Rows()[3].Text, "夜が来る。\n灯りがともる。");
  EXPECT_EQ(chapter.Rows()[6].Speaker, "ユウナギ");
  // Ranges are of rows, not of source lines, and the end is one past the last: "first" has rows 0
  // to 6, and "second" starts at 7.
  EXPECT_EQ(chapter.Find("first"), (std::pair<std::size_t, std::size_t>{0, 7}));
  EXPECT_EQ(chapter.Find("second"), (std::pair<std::size_t, std::size_t>{7, 10}));
  EXPECT_FALSE(chapter.Find("third"));
  // A long head before a colon is narration, not a speaker.
  EXPECT_EQ(Chapter::Parse("*a\nとても長い前置きのある説明の文です、つまり：こうです", "x").Rows()[0].Speaker, "");
  // A label or a command without a name is refused when the chapter is parsed, before anything
  // plays.
  EXPECT_THROW((void)Chapter::Parse("*\n", "x"), std::exception);
  EXPECT_THROW((void)Chapter::Parse("*a\n@\n", "x"), std::exception);
}

TEST_F(Story, TypesEachLineAndATapShowsItWholeOrTurnsThePage) {
  ASSERT_TRUE(engine_.JumpScenario("first"));
  // The jump itself runs the commands up to the first line of text, with no update or tap.
  EXPECT_THAT(stage_.calls, ElementsAre("bg Sprites/Story/Street", "bgm Evening"));
  EXPECT_EQ(engine_.BackgroundSpriteName(), "Sprites/Story/Street");
  EXPECT_EQ(stage_.shown, (BacklogEntry{"ソラ", ""}));
  // A quarter of a second at 10 characters a second is 2.5, so two whole characters are shown.
  engine_.Update(0.25F);
  EXPECT_EQ(stage_.shown.Text, "こん") << "characters, not bytes";
  engine_.Tap();
  EXPECT_EQ(stage_.shown.Text, "こんばんは。");
  EXPECT_TRUE(stage_.complete);
  engine_.Tap();
  EXPECT_EQ(stage_.shown.Text, "");
  Page();
  // The wait holds the script, and nothing can be tapped on meanwhile.
  EXPECT_EQ(stage_.shown.Text, "夜が来る。\n灯りがともる。");
  engine_.Tap();
  EXPECT_EQ(stage_.calls.size(), 2);
  // Longer than the 0.5 of @Wait, so the script goes on to the bell and starts the next line in
  // the same update.
  engine_.Update(0.6F);
  EXPECT_EQ(stage_.calls.back(), "se Bell");
  EXPECT_EQ(stage_.shown.Speaker, "ユウナギ");
  Page();
  EXPECT_TRUE(engine_.IsEndScenario()) << "the scenario ends at the next label";
  EXPECT_THAT(engine_.Backlog(), ElementsAre(BacklogEntry{"ソラ", "こんばんは。"}, BacklogEntry{"", "夜が来る。\n灯りがともる。"},
                                             BacklogEntry{"ユウナギ", "行こう！"}));
}

TEST_F(Story, AutoTurnsTheTypedPageUnlessTheWindowIsAwayAndSkipEnds) {
  ASSERT_TRUE(engine_.JumpScenario("first"));
  engine_.SetAutoPage(true);
  engine_.Update(1);  // Typed.
  engine_.SetUiStatus(UiStatus::Backlog);
  // Five times the auto delay, so the page would have turned if the backlog did not hold it.
  engine_.Update(5);
  engine_.Tap();
  EXPECT_EQ(stage_.shown.Text, "こんばんは。") << "neither auto nor a tap turns a page behind the backlog";
  engine_.SetUiStatus(UiStatus::Default);
  engine_.Update(1);
  EXPECT_EQ(stage_.shown.Text, "");
  engine_.EndScenario();
  EXPECT_TRUE(engine_.IsEndScenario());
  engine_.ResetParameters();
  EXPECT_FALSE(engine_.IsAutoPage());
  EXPECT_TRUE(engine_.Backlog().empty());
  EXPECT_EQ(stage_.statuses.back(), UiStatus::Default);
}

TEST_F(Story, EndsAtEndAndAtAMissingLabel) {
  ASSERT_TRUE(engine_.JumpScenario("second"));
  Page();
  EXPECT_TRUE(engine_.IsEndScenario());
  EXPECT_EQ(engine_.Backlog().back().Text, "二つ目。");
  EXPECT_FALSE(engine_.JumpScenario("nowhere"));
  EXPECT_TRUE(engine_.IsEndScenario());
}

TEST_F(Story, TheGamesCommandsComeThroughTheHookAndAnUnknownOneIsSkipped) {
  struct Fit final : IStoryCommand {
    explicit Fit(int& runs) : runs(runs) {}
    // Adds 1 if the @Bg before it has already taken effect and 100 if not, so a total of 1 proves
    // both the order and a single run.
    void Execute(StoryEngine& engine) override { runs += engine.BackgroundSpriteName() == "Sprites/Story/Park" ? 1 : 100; }
    int& runs;
  };
  int runs = 0;
  const int key = engine_.AddCustomCommand([&runs](const ScriptRow& row) -> std::unique_ptr<IStoryCommand> {
    // Null tells the engine that this factory does not know the command, as with Sparkle, which is
    // then logged and passed over.
    return row.Command == "BgScreenFit" ? std::make_unique<Fit>(runs) : nullptr;
  });
  // The line of text stops the script between the two @BgScreenFit rows, so the factory can be
  // removed before the second is reached.
  engine_.AddChapter(Chapter::Parse("*fit\n@Bg Sprites/Story/Park\n@BgScreenFit\n@Sparkle\nおわり。\n@BgScreenFit", "fit"));
  ASSERT_TRUE(engine_.JumpScenario("fit"));
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(Testing::WasLogged("fit:4: there is no story command Sparkle"));
  EXPECT_EQ(stage_.shown.Text, "");
  engine_.RemoveCustomCommand(key);
  Page();
  EXPECT_EQ(runs, 1) << "a removed factory makes nothing";
  EXPECT_TRUE(engine_.IsEndScenario());
}

TEST_F(Story, FiguresComeAndGoInTheirPlacesAndAResetTakesAwayThoseLeft) {
  engine_.AddChapter(Chapter::Parse(R"(*figures
@Chara left Sprites/Story/Sora ソラ
@Chara right Sprites/Story/Queen
@Chara middle Sprites/Story/Sora
@Chara left
@Chara
ソラ：来た。
@CharaOff right
@Chara center Sprites/Story/Mio ミオ
@CharaOff
@Chara right Sprites/Story/Queen 常夜の女王
おわり。)",
                                    "figures"));
  ASSERT_TRUE(engine_.JumpScenario("figures"));
  EXPECT_THAT(stage_.calls, ElementsAre("figure 0 Sprites/Story/Sora ソラ", "figure 2 Sprites/Story/Queen "));
  EXPECT_TRUE(Testing::WasLogged("figures:4: @Chara takes a place (left, center or right), a picture and perhaps its speaker"));
  EXPECT_TRUE(Testing::WasLogged("figures:5: @Chara takes a place"));
  EXPECT_TRUE(Testing::WasLogged("figures:6: @Chara takes a place"));
  stage_.calls.clear();
  Page();
  // All the figures go, in the order of their places, whatever order they came in.
  EXPECT_THAT(stage_.calls, ElementsAre("figure 2  ", "figure 1 Sprites/Story/Mio ミオ", "figure 0  ", "figure 1  ",
                                        "figure 2 Sprites/Story/Queen 常夜の女王"));
  stage_.calls.clear();
  // The queen on the right is the one figure left, so the places already empty get no call.
  engine_.ResetParameters();
  EXPECT_THAT(stage_.calls, ElementsAre("figure 2  "));
}

}  // namespace
}  // namespace Vorlan::Engine::Story
