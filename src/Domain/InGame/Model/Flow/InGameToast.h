#pragma once

#include <string>

#include "Core/Reactive/Stream.h"

namespace Vorlan::Domain::InGame::Model {

/// The channel through which the battle asks the screen to show a short text.
class IInGameToast {
 public:
  virtual ~IInGameToast() = default;
  [[nodiscard]] virtual Stream<std::string> Show() const = 0;
  virtual void ShowToast(const std::string& message) = 0;
};

class InGameToast final : public IInGameToast {
 public:
  [[nodiscard]] Stream<std::string> Show() const override { return show_; }
  void ShowToast(const std::string& message) override { show_.OnNext(message); }

 private:
  Subject<std::string> show_;
};

}  // namespace Vorlan::Domain::InGame::Model
