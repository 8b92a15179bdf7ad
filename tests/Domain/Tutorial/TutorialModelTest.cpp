/*
 * Checks how tutorial steps, groups and progress advance and when they count as finished. Steps
 * and groups are skipped once their condition is met, and ending one marks that condition. Groups
 * and progress start at their first open entry and are then moved by Next.
 */
#include <gtest/gtest.h>

#include "Domain/Tutorial/Model/TutorialFlags.h"
#include "Domain/Tutorial/System/Model/TutorialGroup.h"

namespace Vorlan::Domain::Tutorial::System::Model {
namespace {

// Keeps its state in memory, so a test can see through ShouldSkip whether End called EndCondition.
struct Mark final : ISkipCondition {
  explicit Mark(bool done) : isDone(done) {}
  void EndCondition() override { isDone = true; }
  bool IsMeetCondition() const override { return isDone; }

  bool isDone;
};

// Both polls always pass, leaving the closing, ending and skipping of the base class as what is
// tested.
struct Step final : AbstractTutorial {
  bool IsStartOK() override { return true; }
  bool IsEnded() override { return true; }
};

// Each step gets its own Mark, so ending one step never makes another skippable.
TutorialPtr MakeStep(bool isDone) {
  auto step = std::make_shared<Step>();
  step->SetEndCondition(std::make_shared<Mark>(isDone));
  return step;
}

TutorialGroupPtr MakeGroup(bool isDone, std::vector<TutorialPtr> steps = {}) {
  return std::make_shared<TutorialGroup>(TutorialGroupType::None, std::make_shared<Mark>(isDone), std::move(steps),
                                         App::Scene::Home);
}

TEST(TutorialStep, ClosesOnceAndEndsByRecordingAndCompleting) {
  const TutorialPtr step = MakeStep(false);
  Lifetime lifetime;
  std::string events;
  step->OnClose().Subscribe(lifetime, [&] { events += "close "; }, [&] { events += "closed "; });
  step->OnShowBg().Subscribe(lifetime, [] {}, [&] { events += "show-ended "; });
  step->OnHideBg().Subscribe(lifetime, [] {}, [&] { events += "hide-ended"; });
  step->Close();
  // The second call must add nothing: the expected text holds a single close.
  step->Close();
  EXPECT_FALSE(step->ShouldSkip());
  step->End();
  EXPECT_TRUE(step->ShouldSkip());
  EXPECT_EQ(events, "close closed show-ended hide-ended");

  // A step without a condition can still be ended, but has nowhere to record it and so is never
  // skipped.
  Step unconditional;
  unconditional.End();
  EXPECT_FALSE(unconditional.ShouldSkip());
}

TEST(TutorialGroup, BeginsAtTheFirstOpenStepAndThenAsksNoMore) {
  const std::vector steps = {MakeStep(true), MakeStep(false), MakeStep(true)};
  const TutorialGroupPtr group = MakeGroup(false, steps);
  EXPECT_EQ(group->CurrentTutorial(), steps[1]);
  group->Next(steps[1]);
  // The third step is already done yet still comes up: conditions choose only the starting step,
  // and Next then moves on by one.
  EXPECT_EQ(group->CurrentTutorial(), steps[2]);
  group->Next(steps[2]);
  EXPECT_TRUE(group->IsEnded());
  EXPECT_EQ(group->CurrentTutorial(), nullptr);
  // A step the group does not hold sends it back to its first step, even after the group had
  // ended.
  group->Next(MakeStep(false));
  EXPECT_EQ(group->CurrentTutorial(), steps[0]);

  // Running out of steps does not mark the group as done; only End does.
  EXPECT_FALSE(group->ShouldSkip());
  group->End();
  EXPECT_TRUE(group->ShouldSkip());
  EXPECT_TRUE(MakeGroup(false, {MakeStep(true)})->IsEnded());
}

TEST(TutorialProgress, WalksTheOpenGroupsUntilItIsGivenNone) {
  const std::vector groups = {MakeGroup(true), MakeGroup(false), MakeGroup(false)};
  TutorialProgress progress(groups);
  EXPECT_EQ(progress.CurrentTutorialGroup(), groups[1]);
  progress.Next(groups[1]);
  EXPECT_EQ(progress.CurrentTutorialGroup(), groups[2]);
  // Null ends the progress although the last group is still open.
  progress.Next(nullptr);
  EXPECT_TRUE(progress.IsEnded());
  EXPECT_TRUE(TutorialProgress({groups[0]}).IsEnded());
}

TEST(TutorialFlags, FollowTheIdsThatTheServerSends) {
  User::Model::UserTutorials completed;
  const Tutorial::Model::TutorialFlags flags(completed);
  EXPECT_FALSE(flags.IsSummaryTutorialFinish());
  completed.TutorialIds.Add(1);
  EXPECT_TRUE(flags.IsSummaryTutorialFinish());
  // Id 1 finishes only the summary; this answer needs id 8.
  EXPECT_FALSE(flags.IsVorlanStrondSelectFinish());
  completed.TutorialIds.Add(8);
  EXPECT_TRUE(flags.IsVorlanStrondSelectFinish());
}

}  // namespace
}  // namespace Vorlan::Domain::Tutorial::System::Model
