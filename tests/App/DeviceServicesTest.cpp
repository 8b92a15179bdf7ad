/*
 * Tests the parts of the app that deal with the device: adverts, analytics, the web view, the
 * store review, movies and touch. The engine's services can be told to fail or to be unavailable,
 * and local servers answer the web view. Where a part reports events, they are collected in a
 * list, so that their order and number are checked as well. Time moves only when a test steps it.
 */
#include "App/Ad/RewardAdWrapper.h"
#include "App/Analytics/VorlanAnalytics.h"
#include "App/Input/InputModules.h"
#include "App/Input/ScreenTapEffector.h"
#include "App/ReviewRequest/ReviewRequest.h"
#include "App/SequentialExecutor/Executions.h"
#include "App/WebView/WebViewObject.h"
#include "Core/Container.h"
#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Device/Review.h"
#include "Engine/Device/Telemetry.h"
#include "Support/Logs/Logs.h"
#include "Support/Samples/SampleSettings.h"
#include "Support/Screen/GatedSprite.h"
#include "Support/Screen/Pictures.h"
#include "Support/Screen/Roots.h"
#include "Support/Screen/UiTest.h"
#include "Support/Server/LocalServer.h"

namespace Vorlan::App {
namespace {

using Testing::NewRoot;
using namespace Engine;
using testing::ElementsAre;
using Testing::ExpectErrorLog;
using testing::IsEmpty;
using Testing::WasLogged;

class DeviceServices : public Testing::UiTest {
 protected:
  // Declared before the settings, which are built from this server's address.
  Testing::LocalServer server_;
  Config::Global settings_{Testing::SampleSettings(server_.Url())};
};

class Adverts : public DeviceServices {
 protected:
  Adverts() {
    Note(adverts_.OnLoaded(), "loaded");
    Note(adverts_.OnLoadFailed().AsEvent(), "load failed");
    Note(adverts_.OnPlayStarted(), "started");
    Note(adverts_.OnPlayEnded(), "ended");
    Note(adverts_.OnPlayFailed(), "play failed");
    adverts_.OnClosed().Subscribe(lifetime_,
                                  [this](bool isRewarded) { heard_.emplace_back(isRewarded ? "rewarded" : "skipped"); });
  }

  void Note(const Stream<>& stream, const char* name) {
    // Only the pointer is captured, so the name has to outlive the subscription, as a literal
    // does.
    stream.Subscribe(lifetime_, [this, name] { heard_.emplace_back(name); });
  }

  Ad::RewardAdWrapper adverts_{Stage::Current(), AdNetwork::Current(), settings_};
  std::vector<std::string> heard_;
};

TEST_F(Adverts, APlayLoadsFirstAndReportsTheReward) {
  adverts_.Initialize(Ad::AdUseID::Gacha);
  EXPECT_EQ(Find<RewardedAd>(RewardedAd::ObjectName).UnitId(), Config::Global::Current().Settings().AdUnitIds.Gacha);
  adverts_.PlayWithAutoLoad();
  robot_.Tap("AdCloseButton");
  Step(3);
  // The first play used up its advert, so this one loads again. Closing the first gave ended and
  // rewarded; the skip gives only skipped.
  adverts_.PlayWithAutoLoad();
  robot_.Tap("AdSkipButton");
  Step(3);
  EXPECT_THAT(heard_, ElementsAre("loaded", "started", "ended", "rewarded", "loaded", "started", "skipped"));
}

TEST_F(Adverts, AFailureCancelsThePlay) {
  ExpectErrorLog("広告準備失敗");
  ExpectErrorLog("動画再生失敗");
  adverts_.PlayWithAutoLoad();
  EXPECT_TRUE(WasLogged("App ID is empty"));

  adverts_.Initialize(Ad::AdUseID::None);
  EXPECT_TRUE(WasLogged("Unknown AdUseID: None"));
  AdNetwork::Current().FailNext(AdNetwork::Fault::Load);
  // The failed load also cancels the play that waited for it: a load that succeeds later is
  // reported, but no start follows.
  adverts_.PlayWithAutoLoad();
  StepSeconds(2);
  adverts_.Load();
  StepSeconds(2);
  adverts_.Load();
  AdNetwork::Current().FailNext(AdNetwork::Fault::Play);
  adverts_.PlayWithAutoLoad();
  StepSeconds(2);
  EXPECT_THAT(heard_, ElementsAre("load failed", "load failed", "loaded", "loaded", "play failed"));
}

// A source of events that a test raises by hand through its two subjects.
struct Milestones final : Analytics::IAnalyticsEventSource {
  [[nodiscard]] Stream<std::vector<Analytics::AnalyticsParameter>> OnAnalyticsEventList() const override { return lists; }
  [[nodiscard]] Stream<Analytics::EventType> OnAnalyticsEvent() const override { return events; }

  Subject<std::vector<Analytics::AnalyticsParameter>> lists;
  Subject<Analytics::EventType> events;
};

TEST_F(DeviceServices, MilestonesReachBothServicesOnceTheyAreReady) {
  using enum Analytics::EventType;
  // Both services are merged into one list, which keeps the order between them: attribution first,
  // analytics second.
  const auto& sent = Record(AttributionService::Current().OnTracked().Merge(AnalyticsService::Current().OnLogged()));
  Milestones milestones;
  Analytics::VorlanAnalytics sink(milestones, AnalyticsService::Current(), AttributionService::Current(), settings_);
  Container services;
  services.BindInstance<AttributionService>(AttributionService::Current());
  services.BindInstance<Config::Global>(settings_);
  Template::Parse("<AttributionInitializer/>", "Test")
      ->Instantiate({.scene = &Stage::Current().ActiveScene(), .container = &services});
  sink.Initialize();
  // Raised before the services are ready, this event is dropped, not queued: the list further down
  // doesn't have it.
  milestones.events.OnNext(FirstBoot);
  Step(2);
  EXPECT_THAT(sent, IsEmpty());

  milestones.lists.OnNext({{Login, {{"id", "7"}}}, {AchievementUnlocked, {}}});
  const std::string token = Config::Global::Current().Settings().AttributionEventTokens.at("Login");
  // Two events for two services make four entries. Login goes out under a token to the one and
  // under a name to the other, with the same parameters; the event without a key leaves an empty
  // entry in each.
  EXPECT_THAT(sent, ElementsAre(TelemetryEvent{token, {{"id", "7"}}}, TelemetryEvent{"login", {{"id", "7"}}}, TelemetryEvent{},
                                TelemetryEvent{}));
  EXPECT_TRUE(WasLogged("Eventのキーが見つかりません: AchievementUnlocked"));

  ExpectErrorLog("の依存関係を解決できませんでした: Unavailable");
  AnalyticsService::Current().SetStatus(DependencyStatus::Unavailable);
  Analytics::VorlanAnalytics broken(milestones, AnalyticsService::Current(), AttributionService::Current(), settings_);
  broken.Initialize();
  Step(2);
  broken.SendEvent(Login);
  // Still the four from before: the sink whose service is unavailable sends nothing.
  EXPECT_EQ(sent.size(), 4U);
}

TEST_F(DeviceServices, OnlyTheGameServerLearnsWhoThePlayerIs) {
  Testing::LocalServer stranger;
  // The link is as high as the view, so a tap on the view's centre hits it.
  const Testing::LocalServer::Answer page{R"(<a href="message:hello" style="display:block;height:400px">link</a>)"};
  server_.Serve("/news", page);
  stranger.Serve("/news", page);
  Container services;
  services.BindInstance<Config::Global>(settings_);
  Template::Parse(R"(<Canvas><WebViewObject name="Web" size="600 400"/></Canvas>)", "Test")
      ->Instantiate({.scene = &Stage::Current().ActiveScene(), .container = &services});
  Step();
  auto& view = Find<WebView::WebViewObject>("Web");
  std::vector<std::string> messages;
  view.Initialize([&](const std::string& message) { messages.push_back(message); });
  // Both hosts serve the same page and are loaded with the same player data, so only the origin
  // can make the difference: one gets the headers and has its message heard, the other neither.
  for (const auto* host : {&server_, &stranger}) {
    view.LoadURL(host->Url("/news"), "7", "uuid", "hash");
    Step(5);
    robot_.TapAt(CenterOf("Web"));
    view.Close();
  }
  EXPECT_THAT(server_.Requests().at(0).headers,
              testing::IsSupersetOf(
                  {testing::Pair("User-id", "7"), testing::Pair("User-uuid", "uuid"), testing::Pair("User-hash", "hash")}));
  EXPECT_FALSE(stranger.Requests().at(0).headers.contains("User-hash"));
  EXPECT_THAT(messages, ElementsAre("hello"));
  using Pelcorn = ZqLibrary::WebView::WebViewObjectForPelcorn;
  // The view lies in the middle: 367 + 600 + 367 pixels are 1334 across, and 175 + 400 + 175 are
  // 750 up.
  EXPECT_EQ(Pelcorn::ToMargins(view.Object()), (Pelcorn::Margins{367, 175, 367, 175}));
}

TEST_F(DeviceServices, AReviewRequestEndsWithOrWithoutAStore) {
  ExpectErrorLog("ErrorRequestingFlow");
  ReviewRequest::ReviewRequest review{Engine::ReviewService::Current(), FrameLoop::Current()};
  // The run with a store has to come first, as the error that the other one logs would still be
  // found.
  for (const bool hasStore : {true, false}) {
    ReviewService::Current().SetAvailable(hasStore);
    const Subscription request = Start(lifetime_, review.RequestReview());
    Step(5);
    EXPECT_FALSE(request.IsActive());
    EXPECT_EQ(WasLogged("ErrorRequestingFlow"), !hasStore);
  }
}

TEST_F(DeviceServices, AMovieStepLastsAsLongAsItsMovie) {
  using namespace ZqLibrary::Movie;
  VideoClipPlayers players(NewRoot("Host"));
  const MovieLoaderPtr loader = std::make_shared<MovieResourceLoader>("Movie/Sample");
  players.Prepare(loader);
  SequentialExecutor::MoviePlayExecution step(players, loader);
  step.Execute();
  // Measured from the clip's own length: 0.2 s before its end the step still runs, and 0.2 s after
  // it the step is done.
  StepSeconds(static_cast<float>(loader->VideoClip()->Length()) - 0.2F);
  EXPECT_FALSE(step.Done());
  StepSeconds(0.4F);
  EXPECT_TRUE(step.Done());
}

TEST_F(DeviceServices, ThePointerIsTheFirstFingerAlone) {
  Show(R"(<Panel anchor="bottom-left" size="100"/>)");
  const Input::InputTouchModule touch{Engine::EventSystem::Current()};
  const Input::InputMouseModule mouse{Engine::EventSystem::Current()};
  input_.PointerDown({50, 50});
  Step();
  EXPECT_TRUE(touch.GetPointerDown() && touch.IsOverUI() && mouse.GetPointerDown());
  input_.PointerDown({500, 500}, 1);
  Step();
  input_.PointerUp({500, 500}, 1);
  Step();
  // The second finger has come and gone, but neither module reports it, and the first finger's
  // down lasted only its own frame.
  EXPECT_FALSE(touch.GetPointerDown() || touch.GetPointerUp() || mouse.GetPointerUp());
  EXPECT_EQ(touch.GetPointerPosition(), (Vector3{50, 50}));
  input_.PointerCancel();
  Step();
  EXPECT_FALSE(touch.GetPointerUp());
  Step();
  // With no finger left the touch position falls back to zero and is over nothing, while the mouse
  // still counts as over the panel.
  EXPECT_EQ(touch.GetPointerPosition(), Vector3());
  EXPECT_FALSE(touch.IsOverUI());
  EXPECT_TRUE(mouse.IsOverUI());
}

TEST_F(DeviceServices, EachTapTakesTheOneSparkOver) {
  SceneObject& effector = Template::Load("Prefabs/App/TapEffect")->Instantiate(Testing::AtRoot());
  const Input::InputTouchModule touch{Engine::EventSystem::Current()};
  effector.Require<Input::ScreenTapEffector>().Construct(touch, FrameLoop::Current());
  auto& spark = *effector.GetComponentInChildren<ParticleSystem>(Inactive::Include);
  EXPECT_FALSE(spark.Object().ActiveInHierarchy());
  for (const Vector2 point : {Vector2{200, 150}, Vector2{900, 600}}) {
    input_.PointerDown(point);
    Step();
    input_.PointerUp(point);
    Step();
    EXPECT_TRUE(spark.Object().ActiveInHierarchy() && spark.IsPlaying());
    // The spark's position is local to its parent, so it is taken back to screen pixels before it
    // is compared with the tap.
    const Vector2 shown = LocalToScreen(*spark.Object().Parent()) * spark.Object().LocalPosition().XY();
    EXPECT_NEAR(shown.x, point.x, 0.5F);
    EXPECT_NEAR(shown.y, point.y, 0.5F);
  }
  EXPECT_EQ(effector.GetComponentsInChildren<ParticleSystem>(Inactive::Include).size(), 2u) << "one ring and its stars";
}

// A tap's ring finds its first pixels made, after a rest as while the ring of the tap before still grows, which lets them go. A
// tap that made them in its own frame held that frame whenever a worker was drawing from the same drawing, as one is then.
TEST_F(DeviceServices, ATapsRingFindsItsFirstSizesMadeThoughAWorkerDrawsTheRing) {
  host_.Show();
  SceneObject& effector = Template::Load("Prefabs/App/TapEffect")->Instantiate(Testing::AtRoot());
  const Input::InputTouchModule touch{Engine::EventSystem::Current()};
  effector.Require<Input::ScreenTapEffector>().Construct(touch, FrameLoop::Current());
  const auto tap = [this](Vector2 point) {
    input_.PointerDown(point);
    Step();
    input_.PointerUp(point);
  };
  for (const bool isRingGrowing : {false, true}) {
    SCOPED_TRACE(isRingGrowing ? "while the last ring grows" : "after a rest");
    // The second round taps elsewhere first and steps only a few frames, so that ring is still
    // growing at the next tap.
    if (isRingGrowing) tap({900, 500});
    StepDrawnAndMade(6);
    // This drawing stays unfinished until Open, which keeps a worker busy with the ring during the
    // tap.
    const auto larger = std::make_shared<Testing::GatedSprite>("Ring#larger");
    Testing::Pictures::Begin(*larger, 4);
    input_.PointerDown({400, 300});
    for (int frame = 0; frame < 3; ++frame) {
      // Without waiting for the pixels begun aside, as a robot's step would.
      host_.Step();
      host_.Show();
      EXPECT_FALSE(host_.IsHoldingFrame()) << frame << " frames after the tap";
    }
    input_.PointerUp({400, 300});
    // The gate opens first, as the wait for idle workers would otherwise never end.
    larger->Open();
    RasterJobs::WaitUntilIdle();
    // Lets this ring run out before the next round.
    StepSeconds(1);
  }
}

}  // namespace
}  // namespace Vorlan::App
