#pragma once

#include <functional>

#include "App/Ad/IAdMovieWrapper.h"

namespace Vorlan::Domain::AdReward::UseCase {

using App::Ad::AdUseID;

/// Plays rewarded adverts, and tells the player of waits and failures by itself.
class IAdRewardRenderable {
 public:
  virtual ~IAdRewardRenderable() = default;
  virtual void PreLoadAd(AdUseID adUseID) = 0;
  /// `onSuccess` runs once if the advert closes with its reward granted, and otherwise never.
  virtual void PlayAdWithAutoLoad(Lifetime& lifetime, AdUseID adUseID, std::function<void()> onSuccess) = 0;
};

}  // namespace Vorlan::Domain::AdReward::UseCase
