#pragma once

#include <string>

#include "App/Ad/IAdMovieWrapper.h"
#include "Engine/Device/RewardedAd.h"

namespace Vorlan::Config {
class Global;
}

namespace Vorlan::Engine {
class Stage;
}

namespace Vorlan::App::Ad {

namespace RewardAdIdManager {

/// The advertising service's unit, from the settings. An unknown use gets a warning and that of the login bonus.
[[nodiscard]] const std::string& GetAdId(const Config::Global& config, AdUseID adUseID);

}  // namespace RewardAdIdManager

/// Drives the advertising service's component, on an object of the stage that survives scene loads. The app has one.
class RewardAdWrapper final : public IAdMovieWrapper {
 public:
  RewardAdWrapper(Engine::Stage& stage, Engine::AdNetwork& network, const Config::Global& config);
  ~RewardAdWrapper() override { Dispose(); }

  [[nodiscard]] Stream<> OnLoaded() const override { return loaded_; }
  [[nodiscard]] Stream<AdLoadError> OnLoadFailed() const override { return loadFailed_; }
  [[nodiscard]] Stream<> OnPlayStarted() const override { return playStarted_; }
  [[nodiscard]] Stream<> OnPlayEnded() const override { return playEnded_; }
  [[nodiscard]] Stream<> OnPlayFailed() const override { return playFailed_; }
  [[nodiscard]] Stream<bool> OnClosed() const override { return closed_; }

  void Initialize(AdUseID adUseID) override;
  void Load() override;
  void PlayWithAutoLoad() override;
  void Dispose() override;

 private:
  [[nodiscard]] bool IsReady() const { return rewardUtility_ && rewardUtility_->IsPrepared(); }
  [[nodiscard]] Engine::RewardedAd::Callbacks MakeCallbacks();
  void OnPrepareSucceeded(const std::string& unitId, bool isManualMode);
  void OnPrepareFailed(const std::string& unitId, int code, const std::string& message);

  FrameLoop& loop_;
  const Config::Global& config_;
  Engine::Handle<Engine::RewardedAd> rewardUtility_;
  bool isPlayAfterLoad_ = false;
  Subject<> loaded_;
  Subject<AdLoadError> loadFailed_;
  Subject<> playStarted_;
  Subject<> playEnded_;
  Subject<> playFailed_;
  Subject<bool> closed_;
  Lifetime lifetime_;
};

}  // namespace Vorlan::App::Ad
