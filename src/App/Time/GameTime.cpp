/*
 * Carries the last synced server second forward by the real seconds since: 1000 synced at 5 reads
 * 1007 at 12.
 */
#include "App/Time/GameTime.h"

#include "Core/FrameLoop.h"

namespace Vorlan::App::Time {
void ServerTime::SyncTime(std::int64_t seconds) {
  serverTime_ = seconds;
  timeSinceStartUpSync_ = RealSeconds();
}

std::optional<std::int64_t> ServerTime::ServerTimeNowOrNull() const {
  if (serverTime_ == 0) return std::nullopt;
  return serverTime_ + (RealSeconds() - timeSinceStartUpSync_);
}

}  // namespace Vorlan::App::Time
