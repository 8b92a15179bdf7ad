#pragma once

#include "Domain/Item/Model/StaminaSelection.h"
#include "Engine/Ui/Button.h"
#include "Presentation/Item/View/ItemIcon.h"

namespace Vorlan::Presentation::Item::View {

/// An owned item with its name and the stamina that it restores.
class UserStaminaItemIcon final : public Engine::Component {
 public:
  void SetItem(const Domain::Item::Model::UserStaminaItem& item) { SetItem(*item.UserItem, item.Stamina); }
  void SetItem(const Domain::Item::Model::UserItem& owned, int stamina) { SetItem(owned.Item(), owned.Amount(), stamina); }
  void SetItem(const ItemPtr& item, int count, int stamina);

 private:
  Engine::Ref<UserItemIcon> userItemIcon_{this, "userItemIcon"};
  Engine::Ref<Engine::Label> nameText_{this, "nameText"};
  Engine::Ref<Engine::Label> staminaText_{this, "staminaText"};
};

/// One row of the stamina recovery, in which the player picks how many to use.
class UserSelectStaminaItem : public Engine::Component {
 public:
  virtual void SetItem(const Domain::Item::Model::UserSelectStaminaItem& staminaItem);
  [[nodiscard]] const Domain::Item::Model::UserSelectStaminaItem& StaminaItem() const { return staminaItem_; }
  [[nodiscard]] int TotalStamina() const { return staminaItem_.TotalStamina(); }

  void CountUp() { Step(1); }
  void CountDown() { Step(-1); }
  void UpdateCount() { countText_->SetText(std::to_string(staminaItem_.UseAmount())); }

 protected:
  Engine::Ref<Engine::Button> plusButton_{this, "plusButton"};
  Engine::Ref<Engine::Button> minusButton_{this, "minusButton"};

 private:
  void Awake() final;
  void Step(int step);

  Engine::Ref<UserStaminaItemIcon> userStaminaItemIcon_{this, "userStaminaItemIcon"};
  Engine::Ref<Engine::Label> countText_{this, "countText"};
  Domain::Item::Model::UserSelectStaminaItem staminaItem_;
  Subscription countChanges_;
};

/// The row that pays with diamonds, whose buttons tell how many one step costs.
class UserSelectStaminaItemDiamond final : public UserSelectStaminaItem {
 public:
  void SetItem(const Domain::Item::Model::UserSelectStaminaItem& staminaItem) override;
};

}  // namespace Vorlan::Presentation::Item::View
