#include <gmock/gmock.h>

#include "Domain/Tutorial/System/UseCase/AdditionalTutorialRunners.h"
#include "Domain/User/Model/UserTutorials.h"
#include "Support/Screen/EngineTest.h"

namespace Vorlan::Domain::Tutorial::System::UseCase {
namespace {

using Model::TutorialGroupType;
using Model::TutorialPtr;

using Journal = std::vector<std::string>;

/// A step that writes down what is asked of it, starts on its first poll and ends on its second end poll.
struct Journaled final : Model::AbstractTutorial {
  explicit Journaled(Journal& journal) : journal(journal) {}
  bool IsStartOK() override {
    journal.emplace_back("start poll");
    return true;
  }
  bool IsEnded() override {
    journal.emplace_back("end poll");
    return ++endPolls == 2;
  }
  void Start() override { journal.emplace_back("Start"); }
  void Update() override { journal.emplace_back("Update"); }
  void End() override {
    journal.emplace_back("End");
    AbstractTutorial::End();
  }
  Journal& journal;
  int endPolls = 0;
};

struct Around final : ITutorialRenderable, App::Api::IAPIStatus {
  void Play(const TutorialPtr&) override { journal.emplace_back("highlight"); }
  void Stop() override {}
  bool IsConnecting() const override { return false; }
  bool HasRequests() const override { return false; }
  Journal journal;
};

class StepLifeTest : public Testing::EngineTest {
 protected:
  /// Writes each event of `events` down, with what `state` tells of the runner then.
  template <class Events>
  void Follow(const Events& events, std::function<std::string()> state) {
    const auto note = [this, state](std::string name) {
      return [this, state, name = std::move(name)](const TutorialPtr&) { around_.journal.push_back(name + state()); };
    };
    events.OnPreStart().Subscribe(lifetime_, note("OnPreStart"));
    events.OnStart().Subscribe(lifetime_, note("OnStart"));
    events.OnPreEnd().Subscribe(lifetime_, note("OnPreEnd"));
    events.OnEnd().Subscribe(lifetime_, note("OnEnd"));
  }

  Around around_;
  User::Model::UserTutorials done_;
  Domain::Tutorial::Model::TutorialFlags flags_{done_};
};

// Both runners play a step through the same life: its start polled until it holds, then its start, highlight and start event
// in one frame; from the next frame its update before each end poll; then the end events around its own end. What differs is
// only what each keeps of it: the first run that a step plays, the additional run its flag and the display's owner, which the
// group runner, absent here, would free.
TEST_F(StepLifeTest, BothRunnersPlayAStepThroughTheSameLife) {
  const auto life = [](std::string_view atStart, std::string_view atPreEnd, std::string_view atEnd) {
    return Journal{"OnPreStart",
                   "start poll",
                   "Start",
                   "highlight",
                   std::string("OnStart") += atStart,
                   "frame",
                   "Update",
                   "end poll",
                   "frame",
                   "Update",
                   "end poll",
                   std::string("OnPreEnd") += atPreEnd,
                   "End",
                   std::string("OnEnd") += atEnd};
  };
  const auto play = [this](auto& runner, auto start) {
    around_.journal.clear();
    start(std::make_shared<Journaled>(around_.journal));
    for (int frame = 0; frame < 2; ++frame) {
      around_.journal.emplace_back("frame");
      Step();
    }
    runner.Dispose();
    return around_.journal;
  };

  Tutorial firstRun(around_, FrameLoop::Current());
  Follow(firstRun, [&firstRun] { return firstRun.IsPlaying() ? " playing" : ""; });
  EXPECT_EQ(play(firstRun, [&firstRun](TutorialPtr step) { firstRun.StartTutorial(std::move(step)); }), life("", " playing", ""));

  AdditionalTutorial additional(around_, flags_, around_, FrameLoop::Current());
  Follow(additional, [&] {
    return std::string(flags_.IsRunningAdditionalTutorial() ? " flagged" : "") + (additional.IsRunningTutorial() ? " owned" : "");
  });
  EXPECT_EQ(play(additional,
                 [&additional](TutorialPtr step) {
                   additional.StartTutorial(std::move(step), TutorialGroupType::GachaMenuOpenTutorial);
                 }),
            life(" flagged", " owned", " owned"));
}

}  // namespace
}  // namespace Vorlan::Domain::Tutorial::System::UseCase
