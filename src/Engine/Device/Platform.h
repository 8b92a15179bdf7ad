#pragma once

#include <filesystem>

#include "Engine/Device/Application.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Storage/Preferences.h"

namespace Vorlan::Engine {

/// Owns the device's services, each of which is then reached through its `Current`. The host or a test makes one after the
/// `FrameLoop` and before the `Stage`.
class Platform {
 public:
  explicit Platform(const std::filesystem::path& dataFolder);

 private:
  Application application_;
  Preferences preferences_;
  HttpClient http_;
  Lifetime lifetime_;
};

}  // namespace Vorlan::Engine
