/*
 * Plays sample clips in a running game and checks sounds, music, the tap spark, notifications and
 * word replacement. The sound tests act through the robot or the player and then call Listen,
 * which steps the frames, collects the names of the playing clips from the stage and silences the
 * effects, so the next check starts without them. Music goes on through that, so a test that
 * started some has to stop it itself before expecting silence.
 */
#include <algorithm>

#include "App/Sound/ISoundPlayer.h"
#include "Data/DataStore/Master/TextTables.h"
#include "Domain/Apps/UseCase/ConversionNgWord.h"
#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Device/NotificationCenter.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Template/Template.h"
#include "Support/Logs/Logs.h"
#include "Support/Samples/Content.h"
#include "Support/Samples/SampleSounds.h"
#include "Support/Screen/GameTest.h"

namespace Vorlan::Installation {
namespace {

using namespace App::Sound;
using namespace Engine;
using testing::ElementsAre;

class AppServices : public Testing::GameTest {
 protected:
  AppServices() {
    const std::string wav = Testing::SampleWav(2);
    Testing::MountContent(
        {{"Sounds/Se/Vorlan_SE002.wav", wav}, {"Sounds/Se/Vorlan_SE019.wav", wav}, {"Sounds/Bgm/Vorlan_BGM033_master.wav", wav}});
  }

  /// The clips that play a moment from now; the effects are then stopped.
  std::vector<std::string> Listen() {
    Step(10);
    std::vector<std::string> names;
    for (const AudioSource* source : Stage::Current().FindComponents<AudioSource>()) {
      if (source->IsPlaying()) names.push_back(source->Clip()->Name());
    }
    sound_.StopSe();
    return names;
  }

  // Member initialisers run before the constructor's body, so the player is resolved before the
  // clips are mounted and can find them only when a sound is asked for later.
  ISoundPlayer& sound_ = Get<ISoundPlayer>();
};

TEST_F(AppServices, EveryControlClicksUnlessItSaysOtherwise) {
  // Injected as a scene's template is, which hands the controls of their own sound the player.
  Template::Parse(R"(<Canvas><Row>
                       <Button text="Plain"/><Toggle text="Check"/>
                       <Button text="Own" component="ButtonSE" seType="DecideUnit"/><Choice text="Mute" component="ToggleSE" seType=""/>
                       <Button text="Held" component="LoopScrollLongPressButton LongButtonSE" seType="DecideUnit"/>
                     </Row></Canvas>)",
                  "Test")
      ->Instantiate({.scene = &Stage::Current().ActiveScene(), .container = &game_.Project()});
  for (const char* control : {"Plain", "Check"}) {
    robot_.Tap(control);
    EXPECT_THAT(Listen(), ElementsAre("Vorlan_SE002")) << control;
  }
  robot_.Tap("Own");
  EXPECT_THAT(Listen(), ElementsAre("Vorlan_SE019"));
  robot_.Tap("Mute");
  EXPECT_THAT(Listen(), ElementsAre());
  robot_.Hold("Held", 1);
  // Contains rather than ElementsAre, so other clips may sound beside this one.
  EXPECT_THAT(Listen(), testing::Contains("Vorlan_SE019"));
}

TEST_F(AppServices, MusicOutlastsItsSceneAndAMissingSoundIsOneWarning) {
  int requests = 0;
  sound_.OnBgmPlayStarted().Subscribe(lifetime_, [&] { ++requests; });
  // Both calls for the missing name still count as requests, which with the home music makes 3,
  // while the warning is logged once.
  for (int i = 0; i < 2; ++i) sound_.PlayBgmWithName("../../Secret");
  sound_.PlayBgmWithId(Bgm::Home);
  Stage::Current().Load("Empty");
  EXPECT_THAT(Listen(), ElementsAre("Vorlan_BGM033_master"));
  EXPECT_TRUE(sound_.IsPlayingWithId(Bgm::Home));
  EXPECT_EQ(requests, 3);
  EXPECT_THAT(Testing::LoggedLines(Log::Level::Warning), testing::Contains(testing::HasSubstr("Secret")).Times(1));

  sound_.PlaySe(Se::PushButton);
  Step(5);
  // The effect must stay silent a second later, yet play again when asked for after the cache was
  // emptied.
  sound_.StopAll();
  sound_.ClearCache();
  StepSeconds(1);
  EXPECT_THAT(Listen(), ElementsAre());
  sound_.PlaySe(Se::PushButton);
  EXPECT_THAT(Listen(), ElementsAre("Vorlan_SE002"));
}

TEST_F(AppServices, OneSparkFollowsTheTaps) {
  robot_.TapAt({100, 200});
  robot_.TapAt({900, 500});
  const auto& spark = *Handle(Stage::Current().FindComponent<ParticleSystem>());
  // The one system has moved to the second tap and holds a single particle, not one for each tap.
  EXPECT_EQ(spark.Object().Position().XY(), (Vector2{900, 500}));
  EXPECT_EQ(spark.ParticleCount(), 1);
}

TEST_F(AppServices, NotificationsAndForbiddenWordsAreWiredUp) {
  Step();
  EXPECT_TRUE(NotificationCenter::Current().HasPermission());
  Application::Current().SetPaused(true);
  EXPECT_GE(NotificationCenter::Current().Scheduled().size(), 2U);

  Get<Data::DataStore::Master::NgWordChanges>().ImportJson(R"([{"Id": 1, "TargetStr": "a+", "ChangeStr": "*"}])");
  // The pattern a+ takes the run "aa" as one match, so a single star replaces two letters.
  EXPECT_EQ(Get<Domain::Apps::UseCase::IConversionNgWord>().Do("baad"), "b*d");
}

}  // namespace
}  // namespace Vorlan::Installation
