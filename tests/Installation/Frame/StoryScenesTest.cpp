#include "App/Scenario/AbstractScenarioScene.h"
#include "App/Scenario/AdventureManager.h"
#include "App/Scenario/ScenarioScene.h"
#include "App/SceneManager/ISceneSystem.h"
#include "App/SceneManager/Scenes.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"
#include "Support/Logs/Logs.h"
#include "Support/Samples/Content.h"
#include "Support/Screen/GameTest.h"
#include "Support/Screen/GatedSprite.h"
#include "Support/Screen/OwnPictures.h"
#include "Support/Screen/Pictures.h"
#include "ZqLibrary/SceneSystem/SceneSystem.h"

namespace Vorlan::Installation {
namespace {

using namespace App::Scenario;

/// Stories play in the built-in story scene, and the player goes on to the scene after them.
class StoryScenes : public Testing::GameTest {
 protected:
  StoryScenes() {
    Provide("Scenes/Home", "<Scene><Canvas><Backdrop/></Canvas></Scene>");
    Testing::MountContent(
        {{"Stories/first_story.txt", "*first_story\nソラ：一つ目。\nユウナギ：まだ続く。\n"},
         {"Stories/second_story.txt", "*second_story\n二つ目。\n"},
         {"Stories/fitted_story.txt", "*fitted_story\n@Bg Sprites/Backdrops/City\n@BgScreenFit\n夜。\n"},
         {"Stories/figures_story.txt",
          "*figures_story\n@Chara left Sprites/Story/Someone ユウナギ\n@Chara right Sprites/Story/Someone ソラ\n"
          "ソラ：一つ目。\nユウナギ：二つ目。\n三つ目。\n@CharaOff left\n四つ目。\n"},
         {"Sprites/Story/Someone.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"><circle cx="32" cy="32" r="30"/></svg>)"},
         {"Stories/scenario_config.txt", "*scenario_config\n"}});
  }

  void Play(std::initializer_list<std::string> labels) {
    Parameter parameter{.NextScene = Const::HomeSceneName};
    for (const std::string& label : labels) parameter.ScenarioParameters.Enqueue({ScenarioType::BeforeStory, label, "あらすじ"});
    Get<IAdventureManager>().PlayScenarios(std::move(parameter));
  }
  bool Reaches(std::string_view scene) {
    return robot_.StepUntil([&] { return scenes_.SceneName() == scene && !scenes_.IsLoading(); });
  }

  App::SceneManager::ISceneSystem& scenes_ = Get<App::SceneManager::ISceneSystem>();
};

TEST_F(StoryScenes, EachStoryIsTappedThroughOrSkippedAndThenTheNextSceneLoads) {
  Play({"first_story", "second_story"});
  ASSERT_TRUE(Reaches("Scenario"));
  ASSERT_TRUE(robot_.StepUntil([] { return Engine::Stage::Current().Find("Speaker") != nullptr; }));
  robot_.Tap("PageButton");  // Shows the whole line;
  robot_.Tap("PageButton");  // turns the page.
  robot_.Tap("SkipButton");
  robot_.Tap("SkipConfirmButton");
  // The second story comes in a scene of its own.
  ASSERT_TRUE(robot_.StepUntil([] {
    const auto* message = Engine::Stage::Current().Find("Message");
    return message && message->GetComponent<Engine::Label>()->Text().starts_with("二");
  }));
  for (int i = 0; i < 4 && Get<IAdventureManager>().IsPlaying(); ++i) robot_.Tap("PageButton");
  ASSERT_TRUE(Reaches("Home"));
  EXPECT_FALSE(Get<IAdventureManager>().IsPlaying());
}

TEST_F(StoryScenes, AStoryThatCannotBeHadEndsAndTheGameGoesOn) {
  Testing::AllowErrorLog();
  for (const std::string label : {"../secrets", "missing_story"}) {
    Play({label});
    ASSERT_TRUE(robot_.StepUntil([this] { return Get<IAdventureManager>().IsPlaying(); })) << label;
    ASSERT_TRUE(robot_.StepUntil([this] { return !Get<IAdventureManager>().IsPlaying(); })) << label;
    ASSERT_TRUE(Reaches("Home")) << label;
  }
  EXPECT_TRUE(Testing::WasLogged("\"../secrets.chapter.asset\" names no story."));
  EXPECT_TRUE(Testing::WasLogged("The story \"missing_story\" cannot be loaded."));
}

TEST_F(StoryScenes, TheBackgroundCoversTheScreenAndKeepsItsShape) {
  Play({"fitted_story"});
  const auto fitted = [] {
    const auto* background = Engine::Stage::Current().Find("Background");
    const auto* image = background ? background->GetComponent<Engine::Image>() : nullptr;
    return image && image->GetSprite() && background->Size().x > 0 ? image : nullptr;
  };
  ASSERT_TRUE(robot_.StepUntil([&] { return fitted() != nullptr; }));
  (void)robot_.StepUntil([] { return false; }, 0.2F);
  const Engine::Image& image = *fitted();
  const Vector2 size = image.Object().Size();
  const Vector2 area = image.Object().Parent()->Size();
  const Vector2 picture = image.GetSprite()->Size();
  EXPECT_GE(size.x + 0.01F, area.x);
  EXPECT_GE(size.y + 0.01F, area.y);
  EXPECT_TRUE(std::abs(size.x - area.x) < 0.01F || std::abs(size.y - area.y) < 0.01F)
      << "no larger than it must be: " << size.x << "x" << size.y << " in " << area.x << "x" << area.y << " of " << picture.x
      << "x" << picture.y;
  EXPECT_NEAR(size.x / size.y, picture.x / picture.y, 0.001F);
}

// The story's first page comes some frames after its scene has loaded, its background with the content: the change waits for it,
// so that the curtain opens on a background whose pictures were begun behind it, not on one that the frames then wait for.
TEST_F(StoryScenes, TheChangeIntoAStoryEndsOnceItsFirstPageHasItsBackground) {
  Play({"fitted_story"});
  ASSERT_TRUE(Reaches("Scenario"));
  const auto* background = Engine::Stage::Current().Find("Background");
  ASSERT_TRUE(background);
  EXPECT_TRUE(background->GetComponent<Engine::Image>()->GetSprite()) << "the story's scene was in before its background";
}

// Those who speak stand in their places from the first page, which the change into the story waits for as it waits for the
// background; the one speaking is in full light and the others dimmed, and narration dims no one.
TEST_F(StoryScenes, TheFiguresStandFromTheFirstPageAndTheSpeakersIsLit) {
  Play({"figures_story"});
  ASSERT_TRUE(Reaches("Scenario"));
  // Only a figure that stands there is found.
  const auto figure = [](std::string_view name) -> Engine::Image* {
    auto* found = Engine::Stage::Current().Find(name);
    return found ? found->GetComponent<Engine::Image>() : nullptr;
  };
  const auto isLit = [&](std::string_view name) { return figure(name) && figure(name)->GetColor() == Color::White(); };
  const auto reads = [&](std::string_view line) {
    return robot_.StepUntil([&] {
      const auto* message = Engine::Stage::Current().Find("Message");
      return message && message->GetComponent<Engine::Label>()->Text() == line;
    });
  };
  const auto turnPage = [&](std::string_view next) {
    robot_.Tap("PageButton");
    ASSERT_TRUE(reads(next)) << next;
  };
  ASSERT_TRUE(figure("FigureLeft") && figure("FigureRight"));
  EXPECT_TRUE(figure("FigureLeft")->GetSprite() && figure("FigureRight")->GetSprite()) << "the story came in before its figures";
  EXPECT_FALSE(figure("FigureCenter"));
  ASSERT_TRUE(reads("一つ目。"));
  EXPECT_TRUE(isLit("FigureRight"));
  EXPECT_FALSE(isLit("FigureLeft"));
  turnPage("二つ目。");
  EXPECT_TRUE(isLit("FigureLeft"));
  EXPECT_FALSE(isLit("FigureRight"));
  turnPage("三つ目。");
  EXPECT_TRUE(isLit("FigureLeft") && isLit("FigureRight"));
  turnPage("四つ目。");
  EXPECT_FALSE(figure("FigureLeft"));
  EXPECT_TRUE(figure("FigureRight"));
}

// A story's first page may bring a picture of the whole screen, which the workers take up to a second to make: longer than a
// change of scenes waits for a scene's pictures. The curtain opens on the page once what is being made for it is, and not on
// frames that wait for it. A picture whose pixels are made only once it is let stands for it, in the story's scene from the
// frame that brings the scene in.
TEST_F(StoryScenes, TheCurtainOpensOnTheFirstPageOnceItsPicturesAreMade) {
  StopWindowClock();
  Testing::Robot drawn(host_, [](Engine::Host& host) {
    host.Step();
    host.Show();
  });
  host_.Show();
  const auto gated = std::make_shared<Testing::GatedSprite>();
  Play({"fitted_story"});
  ASSERT_TRUE(drawn.StepUntil([&gated] {
    auto* story = Engine::Stage::Current().FindComponent<AbstractScenarioScene>();
    if (!story) return false;
    Engine::SceneObject& picture = Engine::SceneObject::Create("Gated", story->Object());
    picture.SetSize({400, 400});
    picture.AddComponent<Engine::Image>().SetSprite(gated);
    return true;
  }));
  ASSERT_TRUE(drawn.StepUntil([&gated] { return Testing::Pictures::IsMaking(*gated); }, 0.1F));
  drawn.StepSeconds(3 * ZqLibrary::SceneSystem::SceneSystem::MostPictureWait);
  EXPECT_TRUE(scenes_.IsLoading()) << "the curtain opened before the page's pictures were made";
  gated->Open();
  Engine::RasterJobs::WaitUntilIdle();
  ASSERT_TRUE(drawn.StepUntil([this] { return !scenes_.IsLoading(); }, 1));
  ExpectNoFrameHeld(10, "the story");
}

// The page's own pictures alone hold the curtain: another view's, whose pixels come only once they are let, are still being made
// as the curtain opens. They are made in turns, so that none keeps the page's from a machine's only worker.
TEST_F(StoryScenes, TheCurtainWaitsForNoPictureBesideThePages) {
  Testing::Robot drawn(host_, [](Engine::Host& host) {
    host.Step();
    host.Show();
  });
  host_.Show();
  Play({"fitted_story"});
  ASSERT_TRUE(drawn.StepUntil([] { return Engine::Stage::Current().FindComponent<AbstractScenarioScene>() != nullptr; }));
  Testing::GatedMeanwhile elsewhere(nullptr);
  constexpr int MostWait = 60 * App::SceneManager::ScenarioScene::MostFirstPicturesWait / 2;
  Testing::ExpectItWaitsForItsOwnAlone(elsewhere, MostWait, [this] { return !scenes_.IsLoading(); }, [&drawn] { drawn.Step(); });
}

// The auto indicator turns clockwise by its speed; the menu panel slides out to the side but for its button, and back.
TEST_F(StoryScenes, TheControlsTurnAndSlideByTheirNumbers) {
  auto& spin = Build<RotationObject>(R"(<Canvas><Object component="RotationObject" RotationSpeed="90"/></Canvas>)");
  StepSeconds(1);
  EXPECT_NEAR(spin.Object().LocalRotation(), 270, 0.5F);

  scenes_.LoadScene(App::Scene::Scenario);
  ASSERT_TRUE(Reaches("Scenario"));
  const Engine::SceneObject& panel = *Engine::Stage::Current().Find("MenuPanel");
  const Engine::SceneObject& button = *Engine::Stage::Current().Find("MenuButton");
  const float open = panel.AnchoredPosition().x;
  EXPECT_EQ(button.LocalScale().x, -1) << "mirrored while open";
  robot_.Tap("MenuButton");
  StepSeconds(MenuAnimation::Seconds);
  EXPECT_FLOAT_EQ(panel.AnchoredPosition().x - open, panel.Size().x - 50);
  EXPECT_EQ(button.LocalScale().x, 1);
  robot_.Tap("MenuButton");
  StepSeconds(MenuAnimation::Seconds);
  EXPECT_FLOAT_EQ(panel.AnchoredPosition().x, open);
}

TEST_F(StoryScenes, AnEmptyQueueGoesStraightOn) {
  Play({});
  ASSERT_TRUE(Reaches("Home"));
}

}  // namespace
}  // namespace Vorlan::Installation
