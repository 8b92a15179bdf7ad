/*
 * Checks device services through what a player or caller notices: callbacks, text on the screen,
 * returned codes and log lines. The advert tests collect callbacks as words in events_, so one
 * string comparison covers which of them came and in what order. LoadAndPlay() drives an advert
 * from loading to its start, and the robot then closes it.
 */
#include "Engine/Device/SystemInfo.h"
#include "Engine/Device/Toast.h"
#include "Support/Logs/Logs.h"
#include "Support/Screen/EngineTest.h"

namespace Vorlan::Engine {
namespace {

using DeviceTest = Testing::EngineTest;

class RewardedAdTest : public Testing::EngineTest {
 protected:
  RewardedAdTest() {
    const auto note = [this](const char* event) { return [this, event](const auto&...) { events_ += event; }; };
    advert_.SetCallbacks({note("prepared "), note("unprepared "), note("started "), note("finished "), note("failed "),
                          [this](const auto&, const auto&, bool isRewarded) { events_ += isRewarded ? "rewarded" : "closed"; }});
    advert_.Initialize("unit");
  }

  void LoadAndPlay() {
    advert_.Load();
    StepSeconds(0.5f);
    advert_.Play();
    Step(2);
  }

  RewardedAd& advert_ = Build<RewardedAd>("<RewardedAd/>");
  std::string events_;
};

TEST_F(RewardedAdTest, RewardsOnlyAWholeViewing) {
  LoadAndPlay();
  robot_.Tap("AdSkipButton");
  robot_.WaitGone("Advert");
  // Reading also empties the record, so the second viewing is compared alone.
  EXPECT_EQ(std::exchange(events_, {}), "prepared started closed");
  LoadAndPlay();
  robot_.Tap("AdCloseButton");
  robot_.WaitGone("Advert");
  EXPECT_EQ(events_, "prepared started finished rewarded");
}

TEST_F(RewardedAdTest, CanBeMadeToFailOrBeDisposed) {
  // A fault strikes once. The failed load gives unprepared, and playing regardless gives failed;
  // the second round gives prepared, then failed. The third starts and is cut off by Dispose(),
  // which reports neither closed nor rewarded.
  AdNetwork::Current().FailNext(AdNetwork::Fault::Load);
  LoadAndPlay();
  AdNetwork::Current().FailNext(AdNetwork::Fault::Play);
  LoadAndPlay();
  LoadAndPlay();
  advert_.Dispose();
  robot_.WaitGone("Advert", 0.1f);
  EXPECT_EQ(events_, "unprepared failed prepared failed prepared started ");
}

TEST_F(DeviceTest, AToastReplacesTheLastAndFades) {
  Toast::Show(Stage::Current(), "一つ目");
  Toast::Show(Stage::Current(), "二つ目");
  robot_.Wait("二つ目");
  // The first must be gone by the time the second is seen, not fade beside it.
  EXPECT_TRUE(Testing::Sight::FindAll("一つ目").empty());
  robot_.WaitGone("二つ目", 3);
}

TEST_F(DeviceTest, ANotificationShowsWhenItFallsDue) {
  NotificationCenter& center = NotificationCenter::Current();
  center.RequestPermission();
  center.RegisterChannel({.Id = "news"});
  // Later does not fall due and stays scheduled, Now has no FireTime and is shown without waiting,
  // and Astray names an unregistered channel and ends up in neither list.
  center.Send({.Title = "Later", .FireTime = DateTime::Max(), .ChannelId = "news"});
  center.Send({.Title = "Now", .Text = "スタミナ全回復", .ChannelId = "news"});
  center.Send({.Title = "Astray", .ChannelId = "none"});
  Step(3);
  EXPECT_EQ(center.Scheduled().size(), 1u);
  EXPECT_EQ(center.Displayed().size(), 1u);
  robot_.Wait("Now\nスタミナ全回復");
}

TEST_F(DeviceTest, AReviewNeedsARequest) {
  std::vector<ReviewErrorCode> codes;
  Start(lifetime_, [&]() -> Routine {
    // While the service is unavailable the request fails, and so does the launch that follows it;
    // in the second round both succeed.
    for (const bool isAvailable : {false, true}) {
      ReviewService::Current().SetAvailable(isAvailable);
      codes.push_back(co_await ReviewService::Current().RequestReviewFlow());
      codes.push_back(co_await ReviewService::Current().LaunchReviewFlow());
    }
  });
  Step(5);
  using enum ReviewErrorCode;
  EXPECT_THAT(codes, testing::ElementsAre(ErrorRequestingFlow, ErrorLaunchingFlow, NoError, NoError));
}

TEST_F(DeviceTest, TelemetryIsLoggedOnceStartedAndWithoutTokens) {
  AnalyticsService::Current().LogEvent({"early"});
  AnalyticsService::Current().Start();
  AnalyticsService::Current().LogEvent({"level_up", {{"level", "3"}}});
  AttributionService::Current().Start({.AppToken = "token1", .IsVerbose = true});
  // The word sought below begins both token values, so one check covers the two, with verbose
  // logging on.
  AttributionService::Current().TrackEvent({"token2"});
  EXPECT_TRUE(Testing::WasLogged(R"(level_up {"level":"3"})"));
  EXPECT_FALSE(Testing::WasLogged("early") || Testing::WasLogged("token"));
}

TEST_F(DeviceTest, KnowsTheMachine) {
  static_cast<void>(host_.Screenshot());
  const SystemInfo info = SystemInfo::Read();
  EXPECT_GT(info.SystemMemoryMegabytes, 0);
  EXPECT_GE(info.MaxTextureSize, Bitmap::MaxSide);
}

}  // namespace
}  // namespace Vorlan::Engine
