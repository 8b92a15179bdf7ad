/*
 * Builds items from units and gadgets by handing the base class a type, an id, texts and an icon
 * address. The unit and gadget items also keep the shared pointer they were made from.
 */
#include "Domain/Item/Model/CharacterItems.h"

#include <utility>

#include "Domain/Unit/Model/AssetPaths.h"

namespace Vorlan::Domain::Item::Model {

namespace AssetPaths = Unit::Model::AssetPaths;

// The base is built before `unit_`, so the profile is read while `unit` still holds its pointer;
// it must not be null.
UnitItem::UnitItem(Unit::Model::UnitPtr unit)
    : AbstractItem(ItemType::Unit, unit->Profile().UnitID, unit->Profile().SummaryDetailName(), unit->Profile().Description,
                   AssetPaths::UnitIcon(unit->Profile().ResourceId)),
      unit_(std::move(unit)) {}

UnitAwakeStoneItem::UnitAwakeStoneItem(std::int64_t unitId, const std::string& unitName,
                                       const Unit::Model::ResourceId& resourceId)
    : AbstractItem(ItemType::UnitAwakeStone, unitId, unitName + "の覚醒石", unitName + "の覚醒石です",
                   AssetPaths::AwakeningStone(resourceId)) {}

GadgetItem::GadgetItem(Gadget::Model::GadgetPtr gadget)
    : AbstractItem(ItemType::Gadget, gadget->Id(), gadget->Name(), gadget->Description(),
                   SpriteAddress::ItemIcon(gadget->ImageName())),
      gadget_(std::move(gadget)) {}

}  // namespace Vorlan::Domain::Item::Model
