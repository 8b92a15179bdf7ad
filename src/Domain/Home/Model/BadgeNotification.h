#pragma once

#include "Core/Enum.h"

namespace Vorlan::Domain::Home::Model {

VORLAN_ENUM(BadgeNotificationType, Profile, Mission, PresentBox, Notice, Attachment, Unit, Quest, Gacha, Shop, ExchangeGachaPoint,
            ExchangeUnitCoin, Campaign, SeasonPass);

/// The buttons of the menu bar.
VORLAN_ENUM(GlobalButtonType, None, Attachments, Unit, Quest, Gacha, Shop, Team, UnitReinforce, AttachmentReinforce,
            AttachmentMixed, Home, NormalShop, ExchangeShop);

/// A red badge. The kinds that only say "something is new" count 1 or 0.
struct BadgeNotification {
  BadgeNotificationType BadgeType{};
  int Count = 0;
  /// The lineup or notice to register as seen, which turns the badge off with the next home answer.
  int Id = 0;

  void UpdateCount(int count) { Count = count; }
  bool operator==(const BadgeNotification&) const = default;
};

}  // namespace Vorlan::Domain::Home::Model
