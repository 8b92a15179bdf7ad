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

class Stage;

/// Owns the device's services, which run on the frame loop that it is handed; the host binds each to the container. The host or
/// a test makes one after the `FrameLoop` and before the `Stage`.
class Platform {
 public:
  /// `contentFolder` holds the catalogue that came with the app.
  explicit Platform(const FrameLoop& loop, const std::filesystem::path& dataFolder,
                    const std::filesystem::path& contentFolder = Application::InstallFolder() / "content");

  /// Lets the game be heard and open the browser. Tests and flows do without.
  void ConnectToDesktop();
  /// Offers the services to the engine parts of `stage`, and shows their toasts on it.
  void Attach(Stage& stage);

  [[nodiscard]] ContentSystem& Content() { return content_; }
  [[nodiscard]] Mixer& Sounds() { return mixer_; }
  [[nodiscard]] HttpClient& Http() { return http_; }
  [[nodiscard]] Browser& GetBrowser() { return browser_; }
  [[nodiscard]] AdNetwork& Adverts() { return adverts_; }

 private:
  Files::Writer writer_;  ///< First, so that it writes what the others save as they go.
  Application application_;
  Preferences preferences_;
  HttpClient http_;
  ContentSystem content_;
  Mixer mixer_;
  SystemClock clock_;
  NotificationCenter notifications_;
  Browser browser_;
  ReviewService review_;
  AdNetwork adverts_;
  AnalyticsService analytics_;
  AttributionService attribution_;
  Lifetime lifetime_;
};

}  // namespace Vorlan::Engine
