#pragma once

#include <memory>
#include <vector>

#include "Domain/Item/Model/UserItem.h"

namespace Vorlan::Domain::Item::Model {

/// Something that restores stamina, and how much of it the player has.
struct UserStaminaItem {
  UserItemPtr UserItem;
  /// What one use restores.
  int Stamina = 0;
  /// What one use consumes.
  int UseAmountPerCount = 0;
};

/// A number that the player picks between 0 and a maximum.
class ItemCount {
 public:
  ItemCount(int count, int maxCount);

  [[nodiscard]] int NowCount() const { return nowCount_; }
  [[nodiscard]] int MaxCount() const { return maxCount_; }
  [[nodiscard]] Stream<> OnChangeCount() const { return changed_; }

  /// Notifies whenever the request differs from the present count, even if the limits refuse it, so that a slider snaps back.
  void SetCount(int count, bool isForceNotice = false);
  /// Notifies only when it has to lower the count.
  void SetMaxCount(int maxCount);

 private:
  int maxCount_;
  int nowCount_;
  Subject<> changed_;
};

/// One row of the stamina recovery: an item and how often the player wants to use it.
struct UserSelectStaminaItem {
  Model::UserStaminaItem UserStaminaItem;
  std::shared_ptr<Model::ItemCount> ItemCount;
  /// The button that fills up skips this row.
  bool IsExcludeMax = false;

  [[nodiscard]] int UseAmount() const { return UserStaminaItem.UseAmountPerCount * ItemCount->NowCount(); }
  [[nodiscard]] int TotalStamina() const { return UserStaminaItem.Stamina * ItemCount->NowCount(); }
};

/// The player's choice in the stamina recovery. It keeps each row's maximum within what is owned and what still fits.
class UserSelectStaminaItems {
 public:
  UserSelectStaminaItems(std::vector<UserSelectStaminaItem> staminaItems, int nowStamina, int maxStamina);

  [[nodiscard]] const std::vector<UserSelectStaminaItem>& StaminaItems() const { return items_; }
  [[nodiscard]] int NowStamina() const { return nowStamina_; }
  [[nodiscard]] int MaxStamina() const { return maxStamina_; }
  [[nodiscard]] int TotalAddStamina() const;
  [[nodiscard]] int TotalNowStamina() const { return nowStamina_ + TotalAddStamina(); }
  [[nodiscard]] int TotalUseDiamond() const;
  [[nodiscard]] bool CanRecoverStamina() const { return TotalAddStamina() > 0; }
  [[nodiscard]] Stream<> OnUpdate() const { return updated_; }

  void Reset(bool isForceNotice = false);
  /// Fills up, beginning with the items that restore most.
  void Max();

 private:
  void Update();

  std::vector<UserSelectStaminaItem> items_;
  int nowStamina_;
  int maxStamina_;
  Subject<> updated_;
  Lifetime lifetime_;
};

}  // namespace Vorlan::Domain::Item::Model
