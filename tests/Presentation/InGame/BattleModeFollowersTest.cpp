/*
 * Checks that music, camera, particles and screen fade keep step with the battle's mode and clock.
 * Each test builds one follower on the shared fixture, then drives it from outside through
 * status.ChangeMode, time.ChangeScale or loop.StepSeconds, and reads the result from the recorded
 * sounds, the log or the component itself. The order of steps matters, since several expectations
 * depend on what the follower saw earlier, such as a first start animation or a saved music
 * position.
 */
#include <gmock/gmock.h>

#include "Data/DataStore/Master/QuestRows.h"
#include "Domain/SceneDTO/ToInGameDTO.h"
#include "Engine/Animation/ParticleSystem.h"
#include "Presentation/InGame/FieldFixture.h"
#include "Presentation/InGame/Presenter/CameraControllerReactivator.h"
#include "Presentation/InGame/View/CameraController.h"
#include "Presentation/InGame/View/Hud/BattleButtons.h"
#include "Presentation/InGame/View/InGameSoundPlayer.h"
#include "Support/Logs/Logs.h"
#include "Support/Screen/Roots.h"

namespace Vorlan::Testing {
namespace {

using namespace App::Sound;
using namespace Presentation::InGame;

using BattleModeFollowers = FieldFixture;

TEST_F(BattleModeFollowers, TheMusicFollowsTheBossesAndAContinue) {
  const auto handOver = Domain::SceneDTO::ToInGameDTO::AsTutorial();
  status.ChangeMode(InGameMode::StartAnimation);
  View::InGameSoundPlayer player(handOver, units, status, sounds);
  // Publishes the mode the player was already built in, so exactly one BattleStart effect shows
  // that a repeated StartAnimation doesn't sound twice.
  status.SetValueAndForceNotify(InGameMode::StartAnimation);
  EXPECT_THAT(sounds.effects, testing::ElementsAre(SoundSeMap::GetFilePath(Se::BattleStart)));

  status.ChangeMode(InGameMode::Play);
  // Gives the track a position to remember: End empties the music, and the next Play must resume
  // the quest's track at 42 rather than 0.
  sounds.musicTime = 42;
  status.ChangeMode(InGameMode::End);
  EXPECT_EQ(sounds.music, "");
  status.ChangeMode(InGameMode::Play);
  EXPECT_EQ(std::pair(sounds.music, sounds.musicStartTime),
            std::pair(SoundBgmMap::GetFilePath(View::QuestBgmName(handOver)), 42.0f));

  AddEnemy({.IsBoss = true});
  // Only this boss is hurt, so the change of track can't depend on both bosses being wounded.
  IEnemyUnit& second = AddEnemy({.IsBoss = true});
  Hurt(second, 500);
  EXPECT_TRUE(sounds.IsPlayingWithId(Bgm::BattleBoss));
  Hurt(second, 450);
  status.ChangeMode(InGameMode::End);
  // Unlike the earlier End, which left no music, this one followed by the victory call must leave
  // the dying-boss track playing.
  player.StopBgmOnVictory();
  EXPECT_TRUE(sounds.IsPlayingWithId(Bgm::BattleDyingBoss));
}

TEST_F(BattleModeFollowers, AQuestWithoutMusicSaysSoAsItsBattleOpensAndPlaysThatOfOrdinaryBattles) {
  auto quest = std::make_shared<Data::DataStore::Master::QuestRowOf<QuestType::Main>>();
  quest->Name = "3-2";
  const Domain::SceneDTO::ToInGameDTO handOver{{.Quest = quest}};
  status.ChangeMode(InGameMode::StartAnimation);
  const std::string error = "Quest 3-2: BGM名が設定されていません。デフォルトのBGMを使用します。";
  // Must precede the player, whose construction during StartAnimation already logs the error; Play
  // logs it a second time, hence the count of 2.
  ExpectErrorLog(error);
  View::InGameSoundPlayer player(handOver, units, status, sounds);
  EXPECT_THAT(LoggedLines(Log::Level::Error), testing::ElementsAre(testing::HasSubstr(error)));
  status.ChangeMode(InGameMode::Play);
  EXPECT_EQ(LoggedLines(Log::Level::Error).size(), 2U);
  EXPECT_TRUE(sounds.IsPlayingWithId(Bgm::NormalBattle));
}

TEST_F(BattleModeFollowers, OnlyTheFirstStartAnimationLocksTheCameraWhichNeverPans) {
  auto& camera = Build<View::CameraController>(R"(<Camera component="CameraRig CameraPanAndZoom CameraController"/>)");
  const Presenter::CameraControllerReactivator reactivator(status, camera);
  using enum InGameMode;
  // StartAnimation appears twice because the outcome depends on history: the first disables the
  // camera, Play enables it, and the second leaves it enabled.
  for (const auto [mode, isAllowed] : {std::pair(StartAnimation, false), {Play, true}, {StartAnimation, true}}) {
    status.ChangeMode(mode);
    EXPECT_EQ(camera.IsEnable(), isAllowed);
    EXPECT_FALSE(camera.Object().Require<Engine::CameraPanAndZoom>().Enabled());
  }
}

TEST_F(BattleModeFollowers, ParticlesTakeTheBattlesSpeedIfTheyWereGivenItsClock) {
  constexpr std::string_view Markup = R"(<ParticleSystem component="ParticleReferenceInGameSpeed"/>)";
  time.ChangeScale(0);
  const auto& injected = Build<Engine::ParticleSystem>(Markup);
  // Instantiated straight from the template instead of through Build, so it has no battle clock
  // and stays at speed 1 while the other goes from 0 to 2.
  const auto& plain = Engine::Template::Parse(Markup, "Test")->Instantiate<Engine::ParticleSystem>(Testing::AtRoot());
  EXPECT_EQ(injected.SimulationSpeed(), 0);
  time.ChangeScale(2);
  EXPECT_EQ(std::pair(injected.SimulationSpeed(), plain.SimulationSpeed()), std::pair(2.0f, 1.0f));
}

TEST_F(BattleModeFollowers, AScreenFadeWaitsAndRunsInBattleTimeAndEndsOnItsColour) {
  auto& fade = Build<View::ScreenFade>(R"(<Object component="ScreenFade"><Image id="fadeImage"/></Object>)");
  const auto& image = fade.Object().Child(0).Require<Engine::Image>();
  EXPECT_EQ(image.GetColor(), Color::Clear());
  const Color black{0, 0, 0, 1};
  // The wait is 0.5 and the fade lasts 1, both in battle seconds; black isn't shown until the wait
  // is over.
  fade.StartFade(black, Color::Clear(), 1, 0.5F);
  loop.StepSeconds(0.4F);
  EXPECT_EQ(image.GetColor(), Color::Clear());  // Still waiting.
  time.ChangeScale(0);
  loop.StepSeconds(2);
  EXPECT_EQ(image.GetColor(), Color::Clear());  // A battle that stands still holds the fade.
  time.ChangeScale(1);
  // Battle time is now 0.4 + 0 + 0.2 = 0.6, just 0.1 into the fade, so the image is still mostly
  // black. One more second reaches 1.6, past the end at 1.5.
  loop.StepSeconds(0.2F);
  EXPECT_GT(image.GetColor().a, 0.5F);
  loop.StepSeconds(1);
  EXPECT_EQ(image.GetColor(), Color::Clear());
}

}  // namespace
}  // namespace Vorlan::Testing
