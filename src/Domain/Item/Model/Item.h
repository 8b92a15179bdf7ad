#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "Domain/Item/Model/ItemType.h"
#include "Domain/Item/Model/SpriteAddress.h"

namespace Vorlan::Domain::Item::Model {

/// Anything that the game grants, sells, consumes or shows as an icon.
class IItem {
 public:
  virtual ~IItem() = default;
  [[nodiscard]] virtual Model::ItemType ItemType() const = 0;
  [[nodiscard]] virtual std::int64_t ItemID() const = 0;
  [[nodiscard]] virtual const std::string& Name() const = 0;
  [[nodiscard]] virtual const std::string& Description() const = 0;
  [[nodiscard]] virtual const std::string& AtlasName() const = 0;
  [[nodiscard]] virtual const std::string& SpriteName() const = 0;
  /// Asks for the item's detail; icons call it when tapped.
  virtual void Open() = 0;
};

using ItemPtr = std::shared_ptr<IItem>;

/// The base of every kind of item. Always held by a shared pointer, and immutable apart from its open action.
class AbstractItem : public IItem, public std::enable_shared_from_this<AbstractItem> {
 public:
  [[nodiscard]] Model::ItemType ItemType() const override { return type_; }
  [[nodiscard]] std::int64_t ItemID() const override { return id_; }
  [[nodiscard]] const std::string& Name() const override { return name_; }
  [[nodiscard]] const std::string& Description() const override { return description_; }
  [[nodiscard]] const std::string& AtlasName() const override { return icon_.AtlasName; }
  [[nodiscard]] const std::string& SpriteName() const override { return icon_.SpriteName; }

  void SetOpenAction(std::function<void(const ItemPtr&)> action) { openAction_ = std::move(action); }
  void Open() override {
    if (openAction_) openAction_(shared_from_this());
  }

 protected:
  AbstractItem(Model::ItemType type, std::int64_t id, std::string name, std::string description, SpriteAddress icon)
      : type_(type), id_(id), name_(std::move(name)), description_(std::move(description)), icon_(std::move(icon)) {}

 private:
  Model::ItemType type_;
  std::int64_t id_;
  std::string name_;
  std::string description_;
  SpriteAddress icon_;
  std::function<void(const ItemPtr&)> openAction_;
};

/// An item of any kind whose icon lies with the ordinary items.
class Item : public AbstractItem {
 public:
  Item(Model::ItemType type, std::int64_t id, std::string name, std::string description, const std::string& imageName)
      : AbstractItem(type, id, std::move(name), std::move(description), SpriteAddress::ItemIcon(imageName)) {}
};

/// An ordinary item whose kind is known from its type.
template <ItemType Kind>
class ItemOfKind final : public Item {
 public:
  ItemOfKind(std::int64_t id, std::string name, std::string description, const std::string& imageName)
      : Item(Kind, id, std::move(name), std::move(description), imageName) {}
};

using StaminaRecoveryItem = ItemOfKind<ItemType::StaminaRecoveryItem>;
using UnitClassLevelItem = ItemOfKind<ItemType::UnitClassLevelItem>;
using UnitLevelItem = ItemOfKind<ItemType::UnitLevelItem>;
using UnitSkillLevelItem = ItemOfKind<ItemType::UnitSkillLevelItem>;
using GadgetSubSkillItem = ItemOfKind<ItemType::GadgetSubSkill>;

/// An item and how many of it are given.
struct Reward {
  ItemPtr Item;
  int Amount = 0;
};

}  // namespace Vorlan::Domain::Item::Model
