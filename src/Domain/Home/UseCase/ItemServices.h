#pragma once

#include <cstdint>
#include <vector>

#include "Domain/Item/Model/StaminaSelection.h"

namespace Vorlan::Domain::Home::UseCase {

class IItemService {
 public:
  virtual ~IItemService() = default;
  /// Null when master data lacks the item.
  [[nodiscard]] virtual Item::Model::ItemPtr GetItem(Item::Model::ItemType type, std::int64_t itemId) const = 0;
};

/// The lists of what the player owns, built anew at each call.
class IUserItemService {
 public:
  using UserItems = std::vector<Item::Model::UserItemPtr>;

  virtual ~IUserItemService() = default;
  /// The materials of levels, class levels and skill levels.
  [[nodiscard]] virtual UserItems RequestTranslateUserLevelItems() const = 0;
  /// Gacha tickets and stamina items.
  [[nodiscard]] virtual UserItems RequestTranslateUserOtherItems() const = 0;
  /// Diamonds, and then every stamina item, owned or not.
  [[nodiscard]] virtual std::vector<Item::Model::UserStaminaItem> RequestTranslateUserStaminaItems() const = 0;
  /// Every emblem, owned or not.
  [[nodiscard]] virtual std::vector<Item::Model::UserEmblem> RequestTranslateUserEmblems() const = 0;
  [[nodiscard]] virtual UserItems RequestTranslateUserSkipTickets() const = 0;
};

}  // namespace Vorlan::Domain::Home::UseCase
