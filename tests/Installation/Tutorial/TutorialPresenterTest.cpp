#include "App/Modal/AbstractModal.h"
#include "App/Modal/IModalSystem.h"
#include "App/TutorialSystem/Cutout.h"
#include "App/TutorialSystem/TutorialInputModule.h"
#include "Domain/Modal/Model/ErrorParameters.h"
#include "Domain/Tutorial/System/Model/AdditionalTutorialModel/FeatureStep.h"
#include "Domain/Tutorial/System/UseCase/TutorialPorts.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/Input/Input.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Presentation/Tutorial/Steps/FirstRunSteps.h"
#include "Support/Logs/Logs.h"
#include "Support/Screen/GameTest.h"
#include "Support/Screen/GatedSprite.h"

namespace Vorlan::Presentation::Tutorial {
namespace {

using namespace Domain::Tutorial::System;
using Engine::SceneObject;

/// A step that points at one object and ends on the forwarded tap.
struct TapStep final : Model::AbstractTutorial {
  explicit TapStep(Model::TutorialObjects objects) { SetTutorialObjects(std::move(objects)); }
  bool IsStartOK() override { return true; }
  bool IsEnded() override { return isEnd; }
  void Close() override {
    AbstractTutorial::Close();
    isEnd = true;
  }

  bool isEnd = false;
};

class Highlights : public Testing::GameTest {
 protected:
  Highlights() {
    Build(R"(<Canvas component="TutorialInputModule"><Backdrop shade="0"/>
      <Row anchor="fill-bottom" height="100" gap="16" padding="0 16">
        <Button name="Home" text="ホーム"/>
        <Object name="QuestSlot" size="200 80"><Button name="Quest" anchor="fill" text="クエスト"/></Object>
        <Button name="Gacha" text="ガチャ"/>
      </Row></Canvas>)");
    Step();
    for (const char* name : {"Home", "Quest"}) {
      robot_.Wait(name).Require<Engine::Button>().OnClick().Subscribe(lifetime_, [this, name] { taps_ += name[0]; });
    }
  }

  /// What the lessons' waits look at here.
  static Steps::Waits Screen() { return {Engine::Stage::Current(), FrameLoop::Current()}; }

  std::shared_ptr<TapStep> Play(std::string target, std::string circle = {}) {
    auto step = std::make_shared<TapStep>(Model::TutorialObjects{std::move(target), std::move(circle), 300});
    Get<UseCase::ITutorialRenderable>().Play(step);
    Step();
    return step;
  }

  SceneObject& Panel() {
    return Engine::Stage::Current().FindComponent<App::TutorialSystem::CutoutObject>(Engine::Inactive::Include)->Panel();
  }

  std::string taps_;
};

TEST_F(Highlights, ATapOnTheLiftedButtonDoesItsWorkClosesTheStepAndPutsItBack) {
  SceneObject& slot = robot_.Wait("QuestSlot");
  const auto step = Play("QuestSlot");
  EXPECT_EQ(robot_.Wait("QuestSlot").Parent(), &Panel());
  EXPECT_TRUE(robot_.Wait("Quest").GetComponent<App::TutorialSystem::TutorialInputModuleIgnore>());

  robot_.Tap("Quest");
  EXPECT_EQ(taps_, "Q");
  EXPECT_TRUE(step->isEnd);
  Step();
  EXPECT_EQ(slot.Parent()->Children()[1], &slot);
  EXPECT_FALSE(Panel().ActiveSelf());
  EXPECT_FALSE(robot_.Wait("Quest").GetComponent<App::TutorialSystem::TutorialInputModuleIgnore>());
  EXPECT_EQ(Engine::Stage::Current().Find("QuestSlot(Clone)"), nullptr);

  // The button closes nothing any more.
  robot_.Tap("Quest");
  EXPECT_EQ(taps_, "QQ");
}

TEST_F(Highlights, AStepThatEndsWithoutAClosePutsItsControlBackToo) {
  SceneObject& home = robot_.Wait("Home");
  const auto step = Play("Home");
  EXPECT_EQ(home.Parent(), &Panel());
  step->End();
  Step();
  EXPECT_EQ(home.Parent()->Children()[0], &home);
  EXPECT_FALSE(Panel().ActiveSelf());
}

TEST_F(Highlights, AnObjectOfTheFieldIsFramedWhereItStandsAndAnswersThere) {
  SceneObject& point = Build(R"(<Object name="FieldPoint" component="EventTrigger"/>)");
  Step();
  Play("FieldPoint");
  EXPECT_EQ(point.Parent(), nullptr);
  EXPECT_EQ(Engine::Stage::Current().Find("FieldPoint(Clone)"), nullptr);
  EXPECT_TRUE(Panel().ActiveSelf());
  EXPECT_TRUE(point.GetComponent<App::TutorialSystem::TutorialInputModuleIgnore>());
}

TEST_F(Highlights, AMissingControlFreesInputAndClosesTheStep) {
  auto& input = Get<UseCase::ITutorialInputEnableManager>();
  input.EnableInput(false);
  Testing::ExpectErrorLog("Original object with name Shop not found.");
  const auto step = Play("Shop");
  Step();
  EXPECT_TRUE(step->isEnd);
  EXPECT_TRUE(input.IsInputEnabled());
}

TEST_F(Highlights, TheBackgroundFollowsTheStepWhileItRuns) {
  struct Dimming final : Model::AbstractTutorial {
    Dimming() { SetTutorialObjects({"Gacha"}); }
    bool IsStartOK() override { return true; }
    bool IsEnded() override { return false; }
    void Switch(bool shown) { shown ? ShowBg() : HideBg(); }
  };
  const auto step = std::make_shared<Dimming>();
  Get<UseCase::ITutorialRenderable>().Play(step);
  EXPECT_TRUE(Panel().ActiveSelf());
  step->Switch(false);
  EXPECT_FALSE(Panel().ActiveSelf());
  step->Switch(true);
  EXPECT_TRUE(Panel().ActiveSelf());
  Get<UseCase::ITutorialRenderable>().Stop();
  Step();
  EXPECT_EQ(robot_.Wait("Gacha").Parent()->Name(), "Row");
}

// A cell that its list shows only in part would be lifted cut by the list's edge: it is scrolled whole into view first, and the
// hole frames it there.
TEST_F(Highlights, ACellThatItsListShowsInPartIsScrolledIntoViewBeforeItIsLifted) {
  Build(R"(<Canvas><ScrollView name="List" anchor="top" width="400" height="300"><Column gap="10">
      <Repeat each="1, 2, 3, 4"><Button name="Cell$item" height="120" text="$item"/></Repeat>
    </Column></ScrollView></Canvas>)");
  Step();
  const Rect list = Engine::ScreenRect(robot_.Wait("List"));
  SceneObject& cell = robot_.Wait("Cell3");
  ASSERT_LT(Engine::ScreenRect(cell).Min().y, list.Min().y) << "the fixture's cell lies partly below the list";

  Play("Cell3");
  const Rect lifted = Engine::ScreenRect(cell);
  EXPECT_EQ(cell.Parent(), &Panel());
  EXPECT_GE(lifted.Min().y, list.Min().y - 0.5F);
  EXPECT_LE(lifted.Max().y, list.Max().y + 0.5F);
  const Rect hole = Engine::ScreenRect(*Panel().Find("Cutout"));
  EXPECT_NEAR(hole.Center().y, lifted.Center().y, 0.5F);
}

// A message or pictures step frees the input as it starts, and a closing one lets taps through: the step's own modal must stand
// over the screen from that frame on. Here one follows another, as the lessons' do, and the home button under them is pressed
// in each frame from the first one's close onwards; no press may reach it.
TEST_F(Highlights, AMessageOrPicturesThatFollowAnotherTakeEveryPressFromTheirStart) {
  using Steps::StepPlan;
  struct Kind {
    std::string close;
    std::function<StepPlan()> plan;
  };
  const Kind message{"閉じる", [] {
                       return StepPlan{.message = Model::TutorialMessage{"題", "本文"},
                                       .start = Steps::Waits::Now(),
                                       .ending = StepPlan::Ending::Watch,
                                       .end = Screen().SeenThenLeaving("ModalClose")};
                     }};
  const Kind pictures{"ModalPictureTutorial/Window/CloseButton", [] {
                        return StepPlan{.pages = Model::AbstractTutorial::Pages{{"題", "本文", "tutorial_modal_1"}},
                                        .start = Steps::Waits::Now(),
                                        .ending = StepPlan::Ending::Watch,
                                        .end = Screen().SeenThenLeaving("ModalPictureTutorial")};
                      }};
  const auto tapWithinAFrame = [this](Vector2 point) {
    Engine::EventSystem::Current().GetInput().PointerDown(point);
    Engine::EventSystem::Current().GetInput().PointerUp(point);
    Step();
  };
  auto& steps = Get<UseCase::ITutorial>();
  auto& modals = Get<App::Modal::IModalSystem>();
  const Vector2 home = robot_.Aim("Home");
  const std::pair<const Kind*, const Kind*> cases[] = {{&message, &message}, {&message, &pictures}, {&pictures, &message}};
  for (const auto& [first, second] : cases) {
    for (int frames = 0; frames <= 12; ++frames) {
      SCOPED_TRACE(fmt::format("{} then {}, pressed {} frames after", first->close, second->close, frames));
      taps_.clear();
      Lifetime run;
      const auto next = std::make_shared<Steps::LessonStep>(second->plan(), Engine::Stage::Current());
      Get<UseCase::ITutorialObservable>().OnEnd().Subscribe(run, [&](const Model::TutorialPtr& ended) {
        if (ended != next) steps.StartTutorial(next);
      });
      steps.StartTutorial(std::make_shared<Steps::LessonStep>(first->plan(), Engine::Stage::Current()));
      StepSeconds(1);
      tapWithinAFrame(robot_.Aim(first->close));
      Step(frames);
      tapWithinAFrame(home);
      Step();
      EXPECT_EQ(taps_, "");
      EXPECT_TRUE(steps.IsPlaying() || next->IsEnded()) << "the next step has begun";
      run.End();
      steps.Abandon();
      while (modals.Any()) {
        modals.ClosePrevious();
        StepSeconds(1);
      }
    }
  }
}

/// A step of the first-run lessons and one of the feature lessons, each pointing at `target` and ready but for what stands over
/// it.
std::vector<Model::TutorialPtr> StepsPointingAt(const std::string& target) {
  return {std::make_shared<Steps::LessonStep>(
              Steps::StepPlan{.objects = Model::TutorialObjects{target}, .start = Steps::Waits::Now()}, Engine::Stage::Current()),
          std::make_shared<Model::FeatureStep>(
              Model::FeatureStep::Plan{.start = Model::StepTests::Always(), .highlight = Model::Highlight(target)},
              Engine::Stage::Current())};
}

// A lesson that lifted its target above a modal that the player had opened would lead on with the modal still open, into a
// screen or a scene that it was not opened for: the step waits until the modal has gone or begun to close. What the lesson holds
// from the player does not count, nor does a modal under the one that the target is in.
TEST_F(Highlights, ALessonStepWaitsForWhatThePlayerOpenedOverItsTargetToGo) {
  auto& modals = Get<App::Modal::IModalSystem>();
  auto& input = Get<UseCase::ITutorialInputEnableManager>();
  const auto open = [&](std::shared_ptr<App::Modal::Parameters> parameters) {
    modals.Open(std::move(parameters));
    StepSeconds(1);
  };
  const auto message = [] {
    return std::make_shared<Domain::Modal::Model::ErrorMessageParameters>("エラー", "通信に失敗しました");
  };
  const auto question = [] {
    return std::make_shared<Domain::Modal::Model::ErrorRetryConfirmParameters>("エラー", "再試行しますか");
  };
  const auto closeAll = [&] {
    while (modals.Any()) {
      modals.ClosePrevious();
      StepSeconds(1);
    }
  };
  const struct {
    std::string target;
    bool isInAModal;
  } cases[] = {{"Quest", false}, {"Buttons/CloseButton", true}};
  for (const auto& each : cases) {
    for (const auto& step : StepsPointingAt(each.target)) {
      const Model::AbstractTutorial& kind = *step;
      SCOPED_TRACE(each.target + " " + Engine::ShortTypeName(typeid(kind)));
      input.EnableInput(true);
      // The target's own modal, then the player's over it; the player's may still be closed under the hold that follows.
      if (each.isInAModal) open(message());
      open(question());
      input.EnableInput(false);
      EXPECT_FALSE(step->IsStartOK());
      modals.ClosePrevious();
      Step();
      EXPECT_TRUE(step->IsStartOK()) << "a closing modal lets the target be";
      StepSeconds(1);
      // Opened under the hold, from a tap that the lesson pointed at.
      open(question());
      EXPECT_TRUE(step->IsStartOK());
      closeAll();
    }
  }
  // A modal under the target's counts neither.
  input.EnableInput(true);
  open(question());
  open(message());
  input.EnableInput(false);
  for (const auto& step : StepsPointingAt("Buttons/CloseButton")) EXPECT_TRUE(step->IsStartOK());
  closeAll();
}

// A lesson's copy of its target shows the target's pictures, so a step lifts it only once they are made: a cell of a list that
// opened under the lesson held the screen for its first frames, as the step lifted it in the frame that filled it.
TEST_F(Highlights, ALessonStepWaitsForItsTargetsPicturesToBeMade) {
  auto& portrait = Build<Engine::Image>(R"(<Canvas order="10"><Image name="Portrait" size="400 400"/></Canvas>)");
  host_.Show();
  for (const auto& step : StepsPointingAt("Portrait")) {
    const Model::AbstractTutorial& kind = *step;
    SCOPED_TRACE(Engine::ShortTypeName(typeid(kind)));
    const auto gated = std::make_shared<Testing::GatedSprite>();
    portrait.SetSprite(gated);
    for (int frame = 0; frame < 3; ++frame) {
      EXPECT_FALSE(step->IsStartOK());
      host_.Step();  // Without waiting for the pixels begun aside, as a robot's step would.
    }
    gated->Open();
    Engine::RasterJobs::WaitUntilIdle();
    ASSERT_TRUE(step->IsStartOK());
    Get<UseCase::ITutorialRenderable>().Play(step);
    ExpectNoFrameHeld(3, "the lifted portrait");
    step->Close();
    Step();
  }
}

// A hero's detail over the battle is the player's, opened while the input was free. A skill's detail opened from it while a
// lesson's hold has begun is the player's too: held from the player, it would stand over the detail for ever, and a step that
// waits for both to go with it. Once the panel has gone, a modal that opens under the hold is the lesson's again.
class PlayersPanel : public Testing::GameTest {};

TEST_F(PlayersPanel, AModalOpenedFromItUnderAHoldIsThePlayersToo) {
  Build(R"(<Canvas component="TutorialInputModule"><Button name="Quest" text="クエスト"/>
      <Object name="Detail" component="TutorialInputModuleOverlay" anchor="fill"/></Canvas>)");
  auto& modals = Get<App::Modal::IModalSystem>();
  auto& input = Get<UseCase::ITutorialInputEnableManager>();
  auto& stage = Engine::Stage::Current();
  const auto& module = *stage.FindComponent<App::TutorialSystem::TutorialInputModule>();
  SceneObject& detail = *stage.Find("Detail");
  const auto openQuestion = [&]() -> SceneObject& {
    modals.Open(std::make_shared<Domain::Modal::Model::ErrorRetryConfirmParameters>("エラー", "再試行しますか"));
    StepSeconds(1);
    return stage.FindComponents<App::Modal::AbstractModal>().back()->Object();
  };
  input.EnableInput(true);
  Step();
  input.EnableInput(false);
  SceneObject& fromPanel = openQuestion();
  EXPECT_TRUE(module.IsProcessableObject(&fromPanel));
  EXPECT_FALSE(App::TutorialSystem::IsClearOfThePlayersOverlays(*stage.Find("Quest")));
  modals.ClosePrevious();
  detail.SetActive(false);
  StepSeconds(1);
  SceneObject& lessons = openQuestion();
  EXPECT_FALSE(module.IsProcessableObject(&lessons));
  EXPECT_TRUE(App::TutorialSystem::IsClearOfThePlayersOverlays(*stage.Find("Quest")));
}

// A modal that the player opened before the hold keeps answering, and what they open from it under the hold, as a quest's detail
// from the event calendar, is theirs too: held from them, it would stand over the lesson's target, which may not be lifted under
// it, and neither it nor the lesson could ever go. Once the lesson's marked target has been tapped, what opens is the lesson's.
TEST_F(PlayersPanel, AModalOpenedFromTheirModalUnderAHoldIsThePlayersToo) {
  Build(R"(<Canvas component="TutorialInputModule"><Button name="Quest" text="クエスト"/></Canvas>)");
  Build(
      R"(<Canvas order="30000"><Button name="Lifted" text="次へ" component="TutorialInputModuleIgnore" anchor="top"/></Canvas>)");
  auto& modals = Get<App::Modal::IModalSystem>();
  auto& input = Get<UseCase::ITutorialInputEnableManager>();
  auto& stage = Engine::Stage::Current();
  const auto& module = *stage.FindComponent<App::TutorialSystem::TutorialInputModule>();
  const auto openQuestion = [&]() -> SceneObject& {
    modals.Open(std::make_shared<Domain::Modal::Model::ErrorRetryConfirmParameters>("エラー", "再試行しますか"));
    StepSeconds(1);
    return stage.FindComponents<App::Modal::AbstractModal>().back()->Object();
  };
  input.EnableInput(true);
  SceneObject& calendar = openQuestion();
  input.EnableInput(false);
  robot_.Tap("ModalErrorRetryConfirm/Window");
  SceneObject& detail = openQuestion();
  ASSERT_NE(&detail, &calendar);
  EXPECT_TRUE(module.IsProcessableObject(&detail));
  EXPECT_FALSE(App::TutorialSystem::IsClearOfThePlayersOverlays(*stage.Find("Quest")));
  modals.ClosePrevious();
  StepSeconds(1);
  robot_.Tap("Lifted");
  SceneObject& lessons = openQuestion();
  EXPECT_FALSE(module.IsProcessableObject(&lessons));
}

class PictureLessons : public Testing::GameTest {
 protected:
  void Open(int pages) {
    std::vector<Model::PictureTutorialParameters::Data> data;
    for (int page = 1; page <= pages; ++page) data.push_back({fmt::format("題{}", page), "本文", "tutorial_modal_1"});
    Get<UseCase::IPictureTutorialRenderable>().Render(std::make_shared<Model::PictureTutorialParameters>(std::move(data)));
    StepSeconds(0.5F);
  }
  bool IsShown(std::string_view name) { return Engine::Stage::Current().Find(name) != nullptr; }
};

TEST_F(PictureLessons, OnePageMayBeClosedAtOnce) {
  Open(1);
  EXPECT_TRUE(IsShown("ModalPictureTutorial/Window/CloseButton"));
  EXPECT_FALSE(IsShown("LeftButton") || IsShown("RightButton"));
  robot_.Tap("ModalPictureTutorial/Window/CloseButton");
  robot_.WaitGone("ModalPictureTutorial");
}

TEST_F(PictureLessons, TheCloseButtonComesWithTheLastPageAndStays) {
  Open(3);
  EXPECT_FALSE(IsShown("CloseButton"));
  EXPECT_FALSE(IsShown("LeftButton"));
  robot_.Tap("RightButton");
  StepSeconds(0.6F);
  EXPECT_TRUE(IsShown("LeftButton") && IsShown("RightButton"));
  EXPECT_EQ(robot_.Wait("ModalPictureTutorial/Window/Header").GetComponentInChildren<Engine::Label>()->Text(), "題2");
  robot_.Tap("RightButton");
  StepSeconds(0.6F);
  EXPECT_FALSE(IsShown("RightButton"));
  EXPECT_TRUE(IsShown("CloseButton"));
  robot_.Tap("LeftButton");
  StepSeconds(0.6F);
  EXPECT_TRUE(IsShown("CloseButton"));
}

}  // namespace
}  // namespace Vorlan::Presentation::Tutorial
