#pragma once

#include <string>
#include <utility>

#include "App/Modal/Parameters.h"
#include "Domain/Item/Model/UserItem.h"

namespace Vorlan::Domain::Item::Model {

/// Opens the detail of an item, with the amount when it is one that the player owns.
struct ItemDetailParameters final : App::Modal::Parameters {
  explicit ItemDetailParameters(ItemPtr item) : Item(std::move(item)) {}
  explicit ItemDetailParameters(const UserItemPtr& owned) : Item(owned->Item()), Amount(owned->Amount()), IsUserItem(true) {}

  [[nodiscard]] std::string PrefabName() const override { return "Prefabs/App/Modal/ModalItemDetail"; }

  const ItemPtr Item;
  const int Amount = 0;
  const bool IsUserItem = false;
};

}  // namespace Vorlan::Domain::Item::Model
