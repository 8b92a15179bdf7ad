#pragma once

#include <cstdint>
#include <string>

#include "Domain/Home/UseCase/HomeShellPorts.h"

namespace Vorlan::Testing {

/// A home header that shows nothing. A test overrides what it is about.
struct HeaderStub : Domain::Home::UseCase::IHeaderRender {
  void SetPlayerName(const std::string&) override {}
  void SetPlayerRank(int, int, int) override {}
  void SetStamina(int) override {}
  void SetMaxStamina(int) override {}
  void SetRemainingHealTime(int) override {}
  void SetDiamond(int) override {}
  void SetCoin(std::uint64_t) override {}
  void SetFavoriteUnit(const std::string&) override {}
  void Visible(bool) override {}
  void Prefetch() override {}
  void VisibleProfile(bool) override {}
  void SetActiveBadgeNotification(Domain::Home::Model::BadgeNotificationType, bool, int) override {}
};

}  // namespace Vorlan::Testing
