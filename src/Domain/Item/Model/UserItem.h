#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Core/DateTime.h"
#include "Core/Reactive/Stream.h"
#include "Domain/Item/Model/Item.h"

namespace Vorlan::Domain::Item::Model {

class UserItem;
using UserItemPtr = std::shared_ptr<UserItem>;

/// An item that the player owns, with its amount and its expiry. Always held by a `UserItemPtr`.
class UserItem : public std::enable_shared_from_this<UserItem> {
 public:
  UserItem(ItemPtr item, int amount, std::optional<DateTime> expiry = std::nullopt)
      : item_(std::move(item)), amount_(amount), expiry_(expiry) {}

  [[nodiscard]] const ItemPtr& Item() const { return item_; }
  [[nodiscard]] int Amount() const { return amount_; }
  /// Whether it has an expiry date at all, past or future.
  [[nodiscard]] bool HasExpired() const { return expiry_.has_value(); }
  [[nodiscard]] DateTime ExpiredDate() const { return expiry_.value_or(DateTime()); }

  [[nodiscard]] Stream<UserItemPtr> OnClick() const { return clicked_; }
  void OnClickItem() { clicked_.OnNext(shared_from_this()); }

 private:
  ItemPtr item_;
  int amount_;
  std::optional<DateTime> expiry_;
  Subject<UserItemPtr> clicked_;
};

/// One row of the item list.
struct ListUserItem {
  UserItemPtr UserItemData;
  bool IsSelect = false;
};

/// A title that the player can wear on the profile.
struct Emblem {
  int EmblemId = 0;
  std::string Text;
  std::string Description;
  std::string ImageName;
};

/// An emblem as the player's collection shows it, owned or not.
struct UserEmblem {
  UserItemPtr UserItem;
  Model::Emblem Emblem;
  bool Possession = false;
  /// Owned and not looked at yet.
  bool New = false;
  DateTime CreatedAt;
};

}  // namespace Vorlan::Domain::Item::Model
