#include "App/TutorialSystem/Cutout.h"
#include "App/TutorialSystem/TutorialInputModule.h"
#include "Domain/Tutorial/System/UseCase/TutorialPorts.h"
#include "Engine/Ui/Button.h"
#include "Support/Logs/Logs.h"
#include "Support/Screen/GameTest.h"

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
