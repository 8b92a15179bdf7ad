#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "App/Time/IGameTime.h"
#include "Core/FrameLoop.h"

namespace Vorlan::App::Time {

class IServerTime {
 public:
  virtual ~IServerTime() = default;
  /// The device's time until the first answer has come.
  [[nodiscard]] virtual DateTime ServerDateTime() const = 0;
};

class IServerTimeUpdater {
 public:
  virtual ~IServerTimeUpdater() = default;
  virtual void SyncTime(DateTime serverTime) = 0;
};

class IFakeTime {
 public:
  virtual ~IFakeTime() = default;
  [[nodiscard]] virtual std::optional<DateTime> Now() const = 0;
};

class IFakeTimeUpdater {
 public:
  virtual ~IFakeTimeUpdater() = default;
  virtual void SyncTime(std::string_view fakeTime) = 0;
};

/// The server's clock, carried on between answers by the frame loop's real time, so that changing the device's clock does not
/// move it.
class ServerTime final : public IServerTime, public IServerTimeUpdater {
 public:
  ServerTime(const IClock& deviceClock, const FrameLoop& loop) : deviceClock_(deviceClock), loop_(loop) {}

  [[nodiscard]] DateTime ServerDateTime() const override { return DateTime::FromUnixSeconds(GetBestTimeAvailable()); }
  void SyncTime(DateTime serverTime) override { SyncTime(serverTime.UnixSeconds()); }

  /// These count seconds since 1970; a server time of 0 means not synchronised.
  void SyncTime(std::int64_t seconds);
  [[nodiscard]] std::int64_t ClientTime() const { return deviceClock_.Now().UnixSeconds(); }
  [[nodiscard]] std::optional<std::int64_t> ServerTimeNowOrNull() const;
  [[nodiscard]] std::int64_t GetBestTimeAvailable() const { return ServerTimeNowOrNull().value_or(ClientTime()); }

 private:
  [[nodiscard]] std::int64_t RealSeconds() const { return static_cast<std::int64_t>(loop_.UnscaledTime()); }

  const IClock& deviceClock_;
  const FrameLoop& loop_;
  std::int64_t serverTime_ = 0;
  std::int64_t timeSinceStartUpSync_ = 0;
};

/// A moment that the server wants the game to stand still at. One that does not parse is none.
class FakeTime final : public IFakeTime, public IFakeTimeUpdater {
 public:
  [[nodiscard]] std::optional<DateTime> Now() const override { return time_; }
  void SyncTime(std::string_view fakeTime) override { time_ = DateTime::TryParse(fakeTime); }

 private:
  std::optional<DateTime> time_;
};

/// The fake time if there is one, else the server's.
class GameTime final : public IGameTime {
 public:
  GameTime(const IServerTime& serverTime, const IFakeTime& fakeTime) : serverTime_(serverTime), fakeTime_(fakeTime) {}

  [[nodiscard]] DateTime Now() const override { return fakeTime_.Now().value_or(serverTime_.ServerDateTime()); }

 private:
  const IServerTime& serverTime_;
  const IFakeTime& fakeTime_;
};

}  // namespace Vorlan::App::Time
