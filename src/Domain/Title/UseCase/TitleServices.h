#pragma once

#include <string>

#include "Core/Callback.h"
#include "Core/Lifetime.h"
#include "Domain/Title/Model/Title.h"

namespace Vorlan::Domain::Title::UseCase {

class ITitleService {
 public:
  virtual ~ITitleService() = default;
  /// Throws for any entry but the terms of service and the privacy policy.
  [[nodiscard]] virtual std::string GetUrl(Model::TitleMenuType type) const = 0;
  virtual void GetTermsOfServiceVersion(Lifetime& lifetime, Completion<Model::VersionCheck> succeeded, Completion<> failed) = 0;
};

class ITitleSettingsService {
 public:
  virtual ~ITitleSettingsService() = default;
  /// Stores the present season's picture and music, and tells whether a season has just begun.
  virtual bool IsUpdateTitle() = 0;
};

/// A development aid that has the server mark the guided battles as cleared. The game itself never calls it.
class ITutorialSkipService {
 public:
  virtual ~ITutorialSkipService() = default;
  [[nodiscard]] virtual bool IsTutorialSkipEnabled() const = 0;
  [[nodiscard]] virtual bool IsTutorialSkipExecuted() const = 0;
  /// Completes whatever the outcome; after a failure the next call tries again.
  virtual void ExecuteTutorialSkip(Lifetime& lifetime, Completion<> onCompleted) = 0;
};

}  // namespace Vorlan::Domain::Title::UseCase
