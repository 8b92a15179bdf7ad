#pragma once

#include <functional>
#include <string>

#include "Core/Ambient.h"
#include "Engine/Scene/Component.h"

namespace Vorlan::Engine {

/// The advertising service's settings, which all its adverts follow.
class AdNetwork : public Ambient<AdNetwork> {
 public:
  enum class Fault { None, Load, Play };

  [[nodiscard]] bool IsTestMode() const { return isTestMode_; }
  void SetTestMode(bool isTestMode) { isTestMode_ = isTestMode; }

  /// Makes the next load or the next play fail.
  void FailNext(Fault fault) { fault_ = fault; }
  /// Whether this step is to fail; it does so once.
  bool TakeFault(Fault step) { return fault_ == step && std::exchange(fault_, Fault::None) == step; }

 private:
  bool isTestMode_ = false;
  Fault fault_ = Fault::None;
};

/// One unit of rewarded adverts. On the desktop an advert is a short card: watched to its end it is rewarded, skipped it is not.
/// No callback runs inside the call that causes it, and any may be empty.
class RewardedAd : public Component {
 public:
  static constexpr std::string_view ObjectName = "RewardedAd";

  struct Callbacks {
    std::function<void(const std::string& unitId, bool isManualMode)> prepareSucceeded;
    std::function<void(const std::string& unitId, int code, const std::string& message)> prepareFailed;
    std::function<void(const std::string& unitId, const std::string& network)> playStarted;
    std::function<void(const std::string& unitId, const std::string& network)> playFinished;
    std::function<void(const std::string& unitId, const std::string& network)> playFailed;
    std::function<void(const std::string& unitId, const std::string& network, bool isRewarded)> closed;
  };

  void SetCallbacks(Callbacks callbacks) { callbacks_ = std::move(callbacks); }
  /// Its adverts follow the settings and faults of its device's `AdNetwork`.
  void Initialize(std::string unitId);
  [[nodiscard]] const std::string& UnitId() const { return unitId_; }

  /// Does nothing while a load is running.
  void Load();
  [[nodiscard]] bool IsPrepared() const { return isPrepared_; }
  /// Uses up the prepared advert, and fails without one.
  void Play();
  /// Drops the unit, its advert and whatever is running, without a callback.
  void Dispose();

 private:
  Routine Prepare();
  Routine Show(bool wasPrepared);
  void Notify(const auto& callback, const auto&... arguments) const;
  [[nodiscard]] AdNetwork& Adverts() const;

  Callbacks callbacks_;
  std::string unitId_;
  bool isPrepared_ = false;
  Subscription loading_;
};

}  // namespace Vorlan::Engine
