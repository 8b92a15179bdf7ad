#pragma once

namespace Vorlan::App::Api {

class IAPIStatus {
 public:
  virtual ~IAPIStatus() = default;
  /// Whether a request to the game server awaits its answer.
  [[nodiscard]] virtual bool IsConnecting() const = 0;
  /// Whether a request to the game server waits its turn or its answer.
  [[nodiscard]] virtual bool HasRequests() const = 0;
};

}  // namespace Vorlan::App::Api
