#pragma once

#include <cstdint>

#include "Data/Translation/Item/Item.h"
#include "Data/Translation/Item/UserItem.h"

namespace Vorlan::Data::Repository {

/// Any item by its type and id, and the items that the player opens.
class ItemRepository {
 public:
  explicit ItemRepository(const Translation::Item& items) : items_(items) {}

  [[nodiscard]] auto GetItem(ItemModel::ItemType type, std::int64_t itemId) const { return items_.TranslateItem(type, itemId); }
  [[nodiscard]] auto OnOpenItemDetail() const { return items_.OnOpenItemDetail(); }

 private:
  const Translation::Item& items_;
};

/// The lists of owned items are all there is to ask, under the translation's own names.
using UserItemRepository = Translation::UserItem;

}  // namespace Vorlan::Data::Repository
