#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "Core/Reactive/Stream.h"
#include "Data/DataStore/Master/GadgetTables.h"
#include "Data/DataStore/Master/GrowthTables.h"
#include "Data/DataStore/Master/ItemTables.h"
#include "Data/Translation/Vocabulary.h"
#include "Domain/Item/Model/Item.h"

namespace Vorlan::Data::Translation {

class Gadget;
class ShowUnit;
class Unit;

/// The one way from an item type and id to an item with its name, description and icon.
class Item : public Subscriber {
 public:
  struct Sources {
    const Master::ItemInformations& informations;
    const Master::UnitLevelItems& levelItems;
    const Master::UnitClassLevelItems& classLevelItems;
    const Master::UnitSkillLevelItems& skillLevelItems;
    const Master::StaminaRecoveryItems& staminaItems;
    const Master::GadgetSubSkills& subSkills;
    const Master::GachaTickets& gachaTickets;
    const Master::Emblems& emblems;
    const ShowUnit& showUnit;
    const Unit& units;
    const Gadget& gadgets;
  };

  explicit Item(const Sources& sources);

  /// Null, with an error, when master data lacks the item. With `isShowMaxReinforceUnit` a unit comes as a reward previews it,
  /// and otherwise at the rarity that its type names.
  [[nodiscard]] ItemModel::ItemPtr TranslateItem(ItemModel::ItemType type, std::int64_t itemId,
                                                 bool isShowMaxReinforceUnit = false) const;
  [[nodiscard]] ItemModel::ItemPtr TranslateItem(int type, std::int64_t itemId, bool isShowMaxReinforceUnit = false) const {
    return TranslateItem(ItemModel::ItemType{type}, itemId, isShowMaxReinforceUnit);
  }

  /// The items on which `Open` is called.
  [[nodiscard]] Stream<ItemModel::ItemPtr> OnOpenItemDetail() const { return opened_; }

 private:
  using Built = std::shared_ptr<ItemModel::AbstractItem>;

  [[nodiscard]] Built TranslateByKind(ItemModel::ItemType type, std::int64_t itemId) const;
  [[nodiscard]] Built TranslateUnit(ItemModel::ItemType type, std::int64_t unitId, bool isShowMaxReinforceUnit) const;
  [[nodiscard]] Built TranslateUnitAwakeStone(std::int64_t unitId) const;
  [[nodiscard]] Built TranslateGachaTicket(int ticketId) const;
  [[nodiscard]] Built TranslateGadget(int gadgetId) const;
  [[nodiscard]] Built TranslateGadgetSubSkill(int subSkillId) const;
  [[nodiscard]] Built TranslateEmblem(int emblemId) const;
  [[nodiscard]] Built TranslateDefaultItem(ItemModel::ItemType type, std::int64_t itemId) const;

  Sources from_;
  Subject<ItemModel::ItemPtr> opened_;
  std::function<void(const ItemModel::ItemPtr&)> open_;
};

}  // namespace Vorlan::Data::Translation
