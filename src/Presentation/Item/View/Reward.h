#pragma once

#include <string>

#include "Domain/Item/Model/Item.h"
#include "Presentation/Unit/View/UnitIcon.h"

namespace Vorlan::Presentation::Item::View {

/// A unit as a reward: its icon, with its awakening level.
class ItemUnitIcon final : public Unit::View::UnitIcon {
 public:
  void SetUnit(const Unit::View::UnitPtr& unit);

 private:
  [[nodiscard]] Color FrameColor(Unit::View::UnitAttribute attribute) const override;

  Engine::Ref<Unit::View::ArousalLevel> arousalLevel_{this, "arousalLevel"};
};

/// An item with the number given, or a unit. Holding it opens the detail. Its widget is `RewardIcon`.
class Reward : public Engine::Component {
 public:
  using ItemPtr = Domain::Item::Model::ItemPtr;

  /// One without an item leaves the bare frame.
  void Initialize(const Domain::Item::Model::Reward& reward) { Initialize(reward.Item, reward.Amount); }
  void Initialize(const ItemPtr& item, std::int64_t amount);
  /// For a picture that is no item's. A hold still opens the item shown before.
  void Initialize(const std::string& atlasName, const std::string& spriteName, std::int64_t amount);
  void SetItem(const ItemPtr& item, const std::string& atlasName, const std::string& spriteName, std::string formattedAmountText);

 protected:
  /// An override calls this one.
  void Awake() override;

 private:
  void ShowPicture(const Common::View::SpriteAddress& address, std::string amountText);
  void ShowUnitIcon(bool isUnit);

  Engine::Ref<Engine::SceneObject> itemRoot_{this, "itemRoot"};
  Engine::Ref<Common::View::ContentImage> icon_{this, "icon"};
  Engine::Ref<Engine::Label> amount_{this, "amount"};
  Engine::Ref<ItemUnitIcon> itemUnitIcon_{this, "itemUnitIcon"};
  ItemPtr item_;
};

}  // namespace Vorlan::Presentation::Item::View
