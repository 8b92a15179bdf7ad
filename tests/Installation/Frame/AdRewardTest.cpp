/*
 * Drives the rewarded-advert presenter against a scripted advert network and the game's real modal
 * system, checking when a reward is granted and which modal is open. A test starts a request or a
 * preload, pushes network events by hand through the fake's subjects, steps game time, then reads
 * the counters and the modal names. Nothing arrives from the network unless a test sends it, so
 * the order of the OnNext calls is the scenario.
 */
#include "App/Ad/IAdMovieWrapper.h"
#include "App/Modal/IModalSystem.h"
#include "Presentation/AdReward/Presenter/AdReward.h"
#include "Support/Screen/GameTest.h"

namespace Vorlan::Presentation::AdReward::Presenter {
namespace {

using App::Ad::AdLoadError;
using App::Ad::AdUseID;
using testing::ElementsAre;

/// An advert network that answers when the test says so, and keeps what it was asked.
struct Adverts final : App::Ad::IAdMovieWrapper {
  Stream<> OnLoaded() const override { return loaded; }
  Stream<AdLoadError> OnLoadFailed() const override { return loadFailed; }
  Stream<> OnPlayStarted() const override { return playStarted; }
  Stream<> OnPlayEnded() const override { return playEnded; }
  Stream<> OnPlayFailed() const override { return playFailed; }
  Stream<bool> OnClosed() const override { return closed; }

  void Initialize(AdUseID adUseID) override { initialized.push_back(adUseID); }
  void Load() override { ++loads; }
  void PlayWithAutoLoad() override { ++plays; }
  void Dispose() override { ++disposals; }

  Subject<> loaded;
  Subject<AdLoadError> loadFailed;
  Subject<> playStarted;
  Subject<> playEnded;
  Subject<> playFailed;
  Subject<bool> closed;
  std::vector<AdUseID> initialized;
  int loads = 0;
  int plays = 0;
  int disposals = 0;
};

class AdRewards : public Testing::GameTest {
 protected:
  void Play(AdUseID use = AdUseID::Continue) {
    // The callback only counts, so a reward granted twice shows up as 2 instead of passing
    // unnoticed.
    ad_.PlayAdWithAutoLoad(lifetime_, use, [this] { ++rewards_; });
    StepSeconds(0.5F);
  }
  void Settle() { StepSeconds(0.5F); }
  bool Waiting() { return modals_.Exists("ModalAdRewardWait"); }
  bool Failed() { return modals_.Exists("ModalAdRewardFailed"); }

  App::Modal::IModalSystem& modals_ = Get<App::Modal::IModalSystem>();
  // Must stay above ad_: members are built in declaration order, and ad_ takes a reference to this
  // one. Destruction runs in reverse, so ad_ goes first.
  Adverts adverts_;
  AdReward ad_{adverts_, modals_};
  int rewards_ = 0;
};

TEST_F(AdRewards, AWatchedAdvertRewardsOnceAndPreloadsTheNext) {
  Play();
  EXPECT_TRUE(Waiting());
  EXPECT_EQ(adverts_.plays, 1);
  adverts_.loaded.OnNext();
  adverts_.playStarted.OnNext();
  Settle();
  EXPECT_FALSE(Waiting());
  adverts_.playEnded.OnNext();
  adverts_.closed.OnNext(true);
  // A repeated close must neither reward nor preload again; both counts below stay at 1.
  adverts_.closed.OnNext(true);
  Settle();
  EXPECT_EQ(rewards_, 1);
  EXPECT_EQ(adverts_.loads, 1) << "the next advert is preloaded once";
  EXPECT_FALSE(modals_.Any());
}

TEST_F(AdRewards, AnAdvertClosedEarlyRewardsNothingAndTheSameUseIsNotSetUpAgain) {
  Play();
  adverts_.playStarted.OnNext();
  adverts_.closed.OnNext(false);
  Play();
  adverts_.playStarted.OnNext();
  adverts_.closed.OnNext(true);
  Settle();
  EXPECT_EQ(rewards_, 1);
  // Two plays with the same use leave one entry, as setup is skipped while the use is unchanged.
  EXPECT_THAT(adverts_.initialized, ElementsAre(AdUseID::Continue));
}

TEST_F(AdRewards, ANewUseSetsTheAdvertsUpOnce) {
  ad_.PreLoadAd(AdUseID::Gacha);
  ad_.PreLoadAd(AdUseID::Continue);
  ad_.PreLoadAd(AdUseID::Continue);
  // Three preloads give two setups, since the second Continue repeats the use before it, yet each
  // preload still loads.
  EXPECT_THAT(adverts_.initialized, ElementsAre(AdUseID::Gacha, AdUseID::Continue));
  EXPECT_EQ(adverts_.loads, 3);
}

TEST_F(AdRewards, AFailureDuringARequestShowsTheFailureAndDropsTheReward) {
  // Both passes share one fixture, so the failure modal has to be closed before the second begins,
  // and rewards_ must still be 0 after both.
  for (const bool whileLoading : {true, false}) {
    SCOPED_TRACE(whileLoading ? "load failed" : "play failed");
    Play();
    if (whileLoading) {
      adverts_.loadFailed.OnNext({0, "App ID is empty"});
    } else {
      adverts_.playFailed.OnNext();
    }
    Settle();
    EXPECT_FALSE(Waiting());
    EXPECT_TRUE(Failed());
    modals_.ClosePrevious();
    Settle();
    EXPECT_FALSE(modals_.Any());
    // A late close that reports success must find no pending reward.
    adverts_.closed.OnNext(true);
    EXPECT_EQ(rewards_, 0);
  }
}

TEST_F(AdRewards, AFailedPreloadOpensNothing) {
  ad_.PreLoadAd(AdUseID::QuestDetail);
  // No play is waiting here, so the failure has no player to inform.
  adverts_.loadFailed.OnNext({3, "no fill"});
  Settle();
  EXPECT_FALSE(modals_.Any());
}

TEST_F(AdRewards, DisposingLetsTheAdvertsGoAndClosesItsModal) {
  Play();
  ad_.Dispose();
  Settle();
  EXPECT_EQ(adverts_.disposals, 1);
  EXPECT_FALSE(Waiting());
  // The subject outlives the disposal, so this event would still reach a subscription left behind.
  adverts_.closed.OnNext(true);
  EXPECT_EQ(rewards_, 0);
}

}  // namespace
}  // namespace Vorlan::Presentation::AdReward::Presenter
