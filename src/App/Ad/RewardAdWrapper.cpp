/*
 * Plays rewarded adverts through the engine's component and turns its callbacks into the streams
 * that the app watches. A use must be chosen with `Initialize` before a load or play can work, as
 * that sets the unit and the callbacks. A play without a ready advert sets a flag and starts a
 * load, and the load's outcome then plays the advert or clears the flag. The callbacks are posted
 * to the main loop, so the flag and the subjects are touched there.
 */
#include "App/Ad/RewardAdWrapper.h"

#include "Config/Global.h"
#include "Core/Log.h"
#include "Engine/Scene/Stage.h"

namespace Vorlan::App::Ad {

using Engine::RewardedAd;

// The result refers into the settings of `config` and is no copy.
const std::string& RewardAdIdManager::GetAdId(const Config::Global& config, AdUseID adUseID) {
  const Config::AdUnitSettings& ids = config.Settings().AdUnitIds;
  switch (adUseID) {
    case AdUseID::LoginBonus:
      return ids.LoginBonus;
    case AdUseID::QuestDetail:
      return ids.QuestDetail;
    case AdUseID::Gacha:
      return ids.Gacha;
    case AdUseID::Continue:
      return ids.Continue;
    // `None` ends up here too.
    default:
      Log::Warning("RewardAdIdManager: Unknown AdUseID: {}, using LoginBonus ad ID", adUseID);
      return ids.LoginBonus;
  }
}

RewardAdWrapper::RewardAdWrapper(Engine::Stage& stage, Engine::AdNetwork& network, const Config::Global& config)
    : loop_(stage.Loop()), config_(config) {
  // An object that already bears the name is used again, and so is its component, so that no
  // second one is made.
  Engine::SceneObject* object = stage.Find(RewardedAd::ObjectName);
  if (!object) object = &Engine::SceneObject::Create(std::string(RewardedAd::ObjectName), stage.ActiveScene());
  object->SurviveLoads();
  rewardUtility_ = object->GetOrAddComponent<RewardedAd>();
  network.SetTestMode(false);
  Log::Info("RewardAdWrapper: Production mode enabled");
}

void RewardAdWrapper::Initialize(AdUseID adUseID) {
  if (!rewardUtility_) return Log::Error("RewardAdWrapper: rewardUtility is null, cannot initialize.");
  // A play still waiting for the last unit must not start when the new one has loaded.
  isPlayAfterLoad_ = false;
  rewardUtility_->Dispose();
  rewardUtility_->SetCallbacks(MakeCallbacks());
  rewardUtility_->Initialize(RewardAdIdManager::GetAdId(config_, adUseID));
}

void RewardAdWrapper::Load() {
  if (IsReady()) {
    Log::Info("RewardAdWrapper: Already loaded, no need to load again.");
    // This fires inside the call, so whoever needs the event has to subscribe before calling
    // `Load`.
    loaded_.OnNext();
  } else if (rewardUtility_) {
    rewardUtility_->Load();
    Log::Info("RewardAdWrapper: Loading ad...");
  }
}

void RewardAdWrapper::PlayWithAutoLoad() {
  if (IsReady()) {
    Log::Info("RewardAdWrapper: Playing ad.");
    isPlayAfterLoad_ = false;
    rewardUtility_->Play();
  } else if (rewardUtility_ && !rewardUtility_->UnitId().empty()) {
    Log::Info("RewardAdWrapper: Cannot play, ad is not ready. Call LoadRewardedAd first.");
    // Set before the load starts, as `OnPrepareSucceeded` looks at it to decide whether to play.
    isPlayAfterLoad_ = true;
    Load();
  } else {
    Log::Warning("RewardAdWrapper: App ID is empty, cannot load ad.");
    // No load is begun without a unit, so the failure is reported here, with code 0, and the
    // caller still gets an answer.
    loadFailed_.OnNext({0, "App ID is empty"});
  }
}

RewardedAd::Callbacks RewardAdWrapper::MakeCallbacks() {
  // The service may call back on any thread.
  const auto onMainThread = [poster = loop_.MakePoster(lifetime_)](auto step) {
    // The arguments are taken by value, so the posted step holds its own strings after the
    // service's call has returned.
    return [poster, step](auto... arguments) { poster.Post([step, arguments...] { step(arguments...); }); };
  };
  // The callback it makes keeps a reference to the subject, which is a member and so outlives this
  // function.
  const auto relay = [&](Log::Level level, const char* what, Subject<>& subject) {
    return onMainThread([level, what, &subject](const std::string& unitId, const std::string& network) {
      Log::Write(level, fmt::format("{}: {}, ネットワークキー: {}", what, unitId, network));
      subject.OnNext();
    });
  };
  return {.prepareSucceeded = onMainThread(std::bind_front(&RewardAdWrapper::OnPrepareSucceeded, this)),
          .prepareFailed = onMainThread(std::bind_front(&RewardAdWrapper::OnPrepareFailed, this)),
          .playStarted = relay(Log::Level::Info, "動画再生開始", playStarted_),
          .playFinished = relay(Log::Level::Info, "動画再生完了", playEnded_),
          .playFailed = relay(Log::Level::Error, "動画再生失敗", playFailed_),
          .closed = onMainThread([this](const std::string& unitId, const std::string& network, bool isRewarded) {
            Log::Info("広告終了: {}, ネットワークキー: {}, 報酬付与: {}", unitId, network, isRewarded);
            closed_.OnNext(isRewarded);
          })};
}

void RewardAdWrapper::OnPrepareSucceeded(const std::string& unitId, bool isManualMode) {
  Log::Info("広告準備完了: {}, 手動モード: {}", unitId, isManualMode);
  // Subscribers run before the flag is read. One that calls `Initialize` or plays the advert
  // itself clears the flag, and no second play follows.
  loaded_.OnNext();
  if (!isPlayAfterLoad_) return;
  Log::Info("RewardAdWrapper: Playing ad after load.");
  // With the advert ready this clears the flag and plays; if it is no longer ready, it loads once
  // more.
  PlayWithAutoLoad();
}

void RewardAdWrapper::OnPrepareFailed(const std::string& unitId, int code, const std::string& message) {
  Log::Error("広告準備失敗: {}, エラーコード: {}, メッセージ: {}", unitId, code, message);
  // Cleared before the event, so that a subscriber who answers it with another `PlayWithAutoLoad`
  // keeps the flag that this sets.
  isPlayAfterLoad_ = false;
  loadFailed_.OnNext({code, message});
}

void RewardAdWrapper::Dispose() {
  lifetime_.End();
  // The exchange leaves null behind, so the destructor's call after an explicit one skips the
  // component, and `IsReady` answers false from here on.
  if (const auto utility = std::exchange(rewardUtility_, nullptr)) {
    // The callbacks go first, so that disposing of the component cannot call back into this
    // wrapper.
    utility->SetCallbacks({});
    utility->Dispose();
  }
  DisposeAll(loaded_, loadFailed_, playStarted_, playEnded_, playFailed_, closed_);
}

}  // namespace Vorlan::App::Ad
