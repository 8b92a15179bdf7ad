/*
 * Drives the roulette presenter through fakes of its wheel, bingo sheet, service, reward windows
 * and sounds, and moves time on by hand. A test loads the outcome with Rolls, fires the wheel's
 * roll or skip stream, steps the frames, and then reads what the fakes kept. Reward windows hold
 * up the sequence, so a test closes each one before it expects the next stage.
 */
#include <gmock/gmock.h>

#include "Presentation/Menu/CycleEventMenu/FakeEventService.h"
#include "Presentation/Menu/CycleEventMenu/Presenter/Roulette.h"
#include "Support/Fakes/RecordedModals.h"
#include "Support/Fakes/RecordedSounds.h"
#include "Support/Logs/Logs.h"
#include "Support/Screen/EngineTest.h"

namespace Vorlan::Presentation::Menu::CycleEventMenu::Presenter {
namespace {

namespace Model = Domain::Menu::CycleEventMenu::Model;
using Domain::Common::Model::ModalAcquireRewardParameters;
using testing::ElementsAre;
using testing::IsEmpty;

// Both the view that the presenter writes to and the source of its button streams. Rotate lands on
// its target at once, so NowAngle gives back the last angle asked for.
struct FakeWheel final : IRouletteRenderer, IRouletteObservable {
  [[nodiscard]] float NowAngle() const override { return angle; }
  void SetPointText(std::uint64_t value, std::uint64_t) override { points = value; }
  void SetRewards(const std::vector<Domain::Item::Model::Reward>&) override {}
  void SetRollableCountText(int value) override { rollable = value; }
  void Rotate(float targetAngle) override { angle = targetAngle; }
  void SetActiveButton(bool isRolling) override { rolling = isRolling; }
  void ShowConfirm() override {}
  void HideConfirm() override {}
  void SetActiveRollEffect(bool) override {}
  [[nodiscard]] Stream<> OnRollRoulette() const override { return roll; }
  [[nodiscard]] Stream<> OnSkipRoulette() const override { return skip; }

  float angle = 0;
  std::uint64_t points = 0;
  // Starts at -1 so that a 0 read later must have been written by the presenter.
  int rollable = -1;
  bool rolling = false;
  Subject<> roll, skip;
};

struct FakeSheet final : IBingoRenderer {
  void SetSheetId(int sheetNumber) override { sheet = sheetNumber; }
  void SetSquares(const std::vector<Domain::Item::Model::Reward>&, const Model::CompletedReward&) override {}
  // Returns the count of all hits kept since the last UnHitSquares, not just of those added now.
  int HitSquare(const std::vector<int>& squareIds, bool) override {
    hits.insert(hits.end(), squareIds.begin(), squareIds.end());
    return static_cast<int>(hits.size());
  }
  void UnHitSquares() override { hits.clear(); }
  void UpdateCompleted(int) override {}
  void ShowCompleted() override { completed = true; }
  void HideCompleted() override { completed = false; }
  // Appends without looking for duplicates, so a line shown twice would stand in the list twice.
  void ShowBingoLine(const std::vector<Model::BingoLineData>& newBingoList) override {
    for (const auto& line : newBingoList) lines.push_back(line.PatternIndex);
  }
  void HideBingoLine() override { lines.clear(); }

  int sheet = 0;
  std::vector<int> hits;
  std::vector<int> lines;
  bool completed = false;
};

class RouletteTest : public Testing::EngineTest {
 protected:
  RouletteTest() {
    event_.EventData = Model::CycleEventData{{.EventId = 1}};
    event_.EventData->BingoDatas = {{.SheetId = 1}, {.SheetId = 2}};
    // Squares 1 and 2 are hit already: the top row lacks only square 3.
    event_.UserEventData.BingoRouletteDatas = {{1, 1, 1, 2, 2}};
    // The last number of a row is the square, as in the rows that Rolls adds.
    event_.UserEventData.BingoHitsDatas = {{1, 1, 1, 1}, {1, 1, 1, 2}};
    event_.LoopCount = 1;
  }

  // Loads the answer to the next roll; call it before firing the roll, which is answered at once.
  // The data after it is the event's present data plus one row for each square: Rolls({3, 4})
  // leaves squares 1, 2, 3 and 4 hit. It overwrites both the result and `after`, so a test makes
  // its own changes to them afterwards.
  void Rolls(std::vector<int> hits) {
    service_.result = {.RollCount = static_cast<int>(hits.size()), .Hits = hits};
    service_.result.SquareRewardList.resize(hits.size());
    service_.result.LineRewardList.resize(1);
    service_.after = event_.UserEventData;
    for (const int square : hits) service_.after.BingoHitsDatas.push_back({1, 1, 1, square});
  }
  // The window opened last, even if it is closed by now, or null if none has opened.
  std::shared_ptr<ModalAcquireRewardParameters> OpenModal() { return rewards_.opened.empty() ? nullptr : rewards_.opened.back(); }

  Model::CycleEvent event_;
  Testing::FakeEventService service_;
  FakeWheel wheel_;
  FakeSheet sheet_;
  Testing::RecordedModals<ModalAcquireRewardParameters> rewards_;
  Testing::RecordedSounds sounds_;
  // Declared last, so it is destroyed before the fakes it was given. It is also built before the
  // constructor's body fills event_, and so starts with an event that has no data yet.
  Roulette roulette_{event_, service_, wheel_, wheel_, sheet_, rewards_, sounds_, FrameLoop::Current()};
};

// The squares are numbered 1 to 8 around a centre that has no number and counts as hit: 1 2 3,
// then 4 and 5 beside the centre, then 6 7 8.
TEST(BingoLines, AreTheRowsColumnsAndDiagonalsThatTheHitSquaresComplete) {
  const auto patterns = [](std::vector<int> hit) {
    std::vector<int> open;
    for (const auto& line : OpenLines(hit)) open.push_back(line.PatternIndex);
    return open;
  };
  EXPECT_THAT(patterns({}), IsEmpty());
  EXPECT_THAT(patterns({1, 2, 3}), ElementsAre(0));
  EXPECT_THAT(patterns({4, 5}), ElementsAre(1)) << "a line through the centre needs two squares";
  // Squares 3, 5 and 8 fill the right column, and 1 and 8 a diagonal through the centre. The top
  // row still lacks 2 and the middle row 4.
  EXPECT_THAT(patterns({3, 1, 8, 5}), ElementsAre(5, 6)) << "in pattern order, whatever the order of the hits";
  EXPECT_THAT(patterns({1, 2, 3, 4, 5, 6, 7, 8}), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
}

TEST_F(RouletteTest, EachSpinRestsOnItsSquareThenTheRewardsAndTheNewLineFollow) {
  Rolls({3, 4});
  wheel_.roll.OnNext();
  // Squares 1 and 2 complete no line, so the count before the roll is 0.
  EXPECT_EQ(service_.linesBefore, std::vector<int>{0});
  EXPECT_TRUE(wheel_.rolling);
  StepSeconds(3.05F);
  // Square n rests at (n - 1) mass angles: square 3 at 2, square 4 at 3.
  EXPECT_FLOAT_EQ(wheel_.angle, 2 * Roulette::MassAngle) << "square 3 at the pointer";
  EXPECT_THAT(rewards_.opened, IsEmpty()) << "the second spin waits its pause";
  StepSeconds(3.4F);
  EXPECT_FLOAT_EQ(wheel_.angle, 3 * Roulette::MassAngle);
  EXPECT_EQ(std::ranges::count(sounds_.effects, App::Sound::SoundSeMap::GetFilePath(App::Sound::Se::CycleEventRouletteStart)), 2);
  ASSERT_EQ(rewards_.opened.size(), 1u);
  EXPECT_EQ(OpenModal()->Rewards.size(), 2u);

  OpenModal()->Close();
  Step();
  EXPECT_EQ(sheet_.hits, (std::vector<int>{3, 4}));
  // With 1 and 2 hit before, 3 completes pattern 0; 4 completes nothing while 5 is open.
  EXPECT_EQ(sheet_.lines, std::vector<int>{0}) << "the top row, and only the line that is new";
  StepSeconds(1.1F);
  ASSERT_EQ(rewards_.opened.size(), 2u) << "the line's rewards";
  OpenModal()->Close();
  Step();
  EXPECT_THAT(sheet_.lines, IsEmpty());
  EXPECT_FALSE(wheel_.rolling) << "back to the roll button";
}

TEST_F(RouletteTest, ASkipJumpsToTheLastSpinAndItsRewards) {
  Rolls({4, 6, 8});
  wheel_.roll.OnNext();
  StepSeconds(1);
  wheel_.skip.OnNext();
  // Two frames are far too short for the spins left, so the skip alone can have brought the wheel
  // to square 8.
  Step(2);
  EXPECT_FLOAT_EQ(wheel_.angle, 7 * Roulette::MassAngle);
  ASSERT_EQ(rewards_.opened.size(), 1u);
  EXPECT_EQ(OpenModal()->Rewards.size(), 3u) << "every spin's reward, though only one was played";
}

TEST_F(RouletteTest, ARollThatNamesNoSquareEndsAtOnce) {
  Rolls({});
  // Set after Rolls, which would make the count 0 to match the empty list.
  service_.result.RollCount = 2;
  Testing::ExpectErrorLog("The roll names 0 squares for 2 spins.");
  wheel_.roll.OnNext();
  StepSeconds(4);
  EXPECT_FALSE(wheel_.rolling);
  EXPECT_THAT(rewards_.opened, IsEmpty());
  EXPECT_EQ(wheel_.rollable, 0);
}

TEST_F(RouletteTest, AFullSheetShowsItsCompletionAndMovesOnToTheNextSheet) {
  // Together with squares 1 and 2 these six fill all eight squares of sheet 1.
  Rolls({3, 4, 5, 6, 7, 8});
  // The second number is the sheet: sheet 1 now has 8 hits, and sheet 2 joins it with none.
  service_.after.BingoRouletteDatas = {{1, 1, 1, 8, 8}, {1, 2, 1, 0, 0}};
  wheel_.roll.OnNext();
  wheel_.skip.OnNext();
  Step(2);
  OpenModal()->Close();
  StepSeconds(1.1F);
  OpenModal()->Close();
  Step();
  EXPECT_TRUE(sheet_.completed);
  StepSeconds(3.1F);
  ASSERT_EQ(rewards_.opened.size(), 3u) << "the completion reward";
  OpenModal()->Close();
  // No frame is stepped after the close, so the move to the next sheet has to happen within it.
  EXPECT_FALSE(sheet_.completed);
  EXPECT_THAT(sheet_.hits, IsEmpty());
  EXPECT_EQ(sheet_.sheet, 2);
}

TEST_F(RouletteTest, DisposingCancelsThePendingSpins) {
  Rolls({3, 7});
  wheel_.roll.OnNext();
  StepSeconds(1);
  roulette_.Dispose();
  // Longer than both spins and the pause between them, which the first spin test sees through in
  // under 6.5 seconds.
  StepSeconds(10);
  EXPECT_THAT(rewards_.opened, IsEmpty());
}

}  // namespace
}  // namespace Vorlan::Presentation::Menu::CycleEventMenu::Presenter
