/*
 * Acts out rewarded adverts in two routines: one waits out a short load and marks an advert as
 * prepared, the other uses that mark up, shows a card and reports how it went. Both wait before
 * they report, so callbacks come after the call that caused them. `Initialize` has to come first,
 * since a load without a unit id fails.
 */
#include "Engine/Device/RewardedAd.h"

#include "Engine/Device/Platform.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Template/Template.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Slider.h"

namespace Vorlan::Engine {
namespace {

constexpr const char* Network = "desktop";
constexpr float LoadSeconds = 0.3f;
constexpr int NoFillCode = 1;

/// The card that stands in for an advert's film.
class AdvertCard final : public Component {
 public:
  /// Runs until it has been watched or skipped, and tells which.
  Task<bool> Watch(bool isTest) {
    testMark_->SetActive(isTest);
    closeButton_->SetActive(false);
    Lifetime watching;
    skipButton_->OnClick().Subscribe(watching, [this] { isSkipped_ = true; });
    // The skip is checked straight after the wait, before the time, so a skip in the last frame
    // still forfeits the reward. With 5 seconds set, at 1.2 the text counts 4, which is 3.8
    // rounded up.
    for (float time = 0; time < seconds_; time += Loop().UnscaledDeltaTime()) {
      progress_->SetValue(time / seconds_);
      status_->SetText(fmt::format("報酬まであと{}秒", CeilToInt(seconds_ - time)));
      co_await Next(Loop().After());
      if (isSkipped_) co_return false;
    }
    co_return true;
  }

  Routine AwaitClose() {
    progress_->SetValue(1);
    status_->SetText("ご視聴ありがとうございました");
    skipButton_->SetActive(false);
    closeButton_->SetActive(true);
    co_await Next(closeButton_->OnClick());
  }

 private:
  Ref<SceneObject> testMark_{this, "testMark"};
  Ref<Slider> progress_{this, "progress"};
  Ref<Label> status_{this, "status"};
  Ref<Button> skipButton_{this, "skipButton"};
  Ref<Button> closeButton_{this, "closeButton"};
  Field<float> seconds_{this, "seconds"};
  bool isSkipped_ = false;
};

VORLAN_COMPONENT(AdvertCard);

}  // namespace

VORLAN_COMPONENT(RewardedAd);

void RewardedAd::Notify(const auto& callback, const auto&... arguments) const {
  // Copied, since a callback may replace them all.
  if (const auto call = callback) Contain([&, unitId = unitId_] { call(unitId, arguments...); });
}

void RewardedAd::Initialize(std::string unitId) {
  // Clears what ran for the old unit, so that its load cannot report under the new id.
  Dispose();
  unitId_ = std::move(unitId);
}

AdNetwork& RewardedAd::Adverts() const {
  Platform* device = GetStage().Device();
  if (!device) Fail("The stage of {} has no device to show adverts with.", Object().Name());
  return device->Adverts();
}

void RewardedAd::Load() {
  if (!loading_.IsActive()) loading_ = StartRoutine(Prepare());
}

// The mark is taken here and not in the routine, so a second call in the same frame gets false and
// ends in `playFailed`.
void RewardedAd::Play() { StartRoutine(Show(std::exchange(isPrepared_, false))); }

void RewardedAd::Dispose() {
  WhileActive().Clear();
  unitId_.clear();
  isPrepared_ = false;
}

Routine RewardedAd::Prepare() {
  co_await Next(Loop().Timer(LoadSeconds, TimeMode::Unscaled));
  // Cleared ahead of the callbacks, so that one of them can start the next load at once.
  loading_ = {};
  // With no unit id the fault is not asked for, and stays set for a later load.
  isPrepared_ = !unitId_.empty() && !Adverts().TakeFault(AdNetwork::Fault::Load);
  if (isPrepared_)
    Notify(callbacks_.prepareSucceeded, false);
  else
    Notify(callbacks_.prepareFailed, NoFillCode, "No advert is available");
}

Routine RewardedAd::Show(bool wasPrepared) {
  co_await Next(Loop().After());
  if (!wasPrepared || Adverts().TakeFault(AdNetwork::Fault::Play)) co_return Notify(callbacks_.playFailed, Network);

  const Handle card = Template::Load("Device/Advert")->Instantiate<AdvertCard>({.scene = &GetStage().ActiveScene()});
  card->Object().SurviveLoads();
  Lifetime shown;
  // Bound to a local of the routine, so the card also goes when the routine is dropped midway. The
  // handle is checked because the card may be gone by then.
  shown.OnEnd([card] {
    if (card) card->Object().Destroy();
  });
  Notify(callbacks_.playStarted, Network);
  const bool isRewarded = co_await card->Watch(Adverts().IsTestMode());
  if (isRewarded) {
    Notify(callbacks_.playFinished, Network);
    co_await card->AwaitClose();
  }
  shown.End();
  Notify(callbacks_.closed, Network, isRewarded);
}

}  // namespace Vorlan::Engine
