#pragma once

#include <filesystem>

#include "Engine/Audio/Mixer.h"
#include "Engine/Content/ContentSystem.h"
#include "Engine/Device/Application.h"
#include "Engine/Device/Browser.h"
#include "Engine/Device/NotificationCenter.h"
#include "Engine/Device/Review.h"
#include "Engine/Device/RewardedAd.h"
#include "Engine/Device/Telemetry.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/Preferences.h"

namespace Vorlan::Engine {

/// Owns the device's services, each of which is then reached through its `Current`. The host or a test makes one after the
/// `FrameLoop` and before the `Stage`.
class Platform {
 public:
  /// `contentFolder` holds the catalogue that came with the app.
  explicit Platform(const std::filesystem::path& dataFolder,
                    const std::filesystem::path& contentFolder = Application::InstallFolder() / "content");

  /// Lets the game be heard and open the browser. Tests and flows do without.
  void ConnectToDesktop();

 private:
  Files::Writer writer_;  ///< First, so that it writes what the others save as they go.
  Application application_;
  Preferences preferences_;
  HttpClient http_;
  ContentSystem content_;
  Mixer mixer_;
  SystemClock clock_;
  NotificationCenter notifications_{clock_};
  Browser browser_;
  ReviewService review_;
  AdNetwork adverts_;
  AnalyticsService analytics_;
  AttributionService attribution_;
  Lifetime lifetime_;
};

}  // namespace Vorlan::Engine
