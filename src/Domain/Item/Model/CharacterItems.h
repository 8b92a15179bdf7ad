#pragma once

#include <cstdint>
#include <string>

#include "Domain/Gadget/Model/Gadget.h"
#include "Domain/Item/Model/Item.h"
#include "Domain/Unit/Model/Unit.h"

namespace Vorlan::Domain::Item::Model {

/// A unit offered as an item.
class UnitItem final : public AbstractItem {
 public:
  explicit UnitItem(Unit::Model::UnitPtr unit);
  [[nodiscard]] const Unit::Model::UnitPtr& Unit() const { return unit_; }

 private:
  Unit::Model::UnitPtr unit_;
};

/// The awakening stone of one unit.
class UnitAwakeStoneItem final : public AbstractItem {
 public:
  UnitAwakeStoneItem(std::int64_t unitId, const std::string& unitName, const Unit::Model::ResourceId& resourceId);
};

/// A gadget offered as an item.
class GadgetItem final : public AbstractItem {
 public:
  explicit GadgetItem(Gadget::Model::GadgetPtr gadget);
  [[nodiscard]] const Gadget::Model::GadgetPtr& Gadget() const { return gadget_; }

 private:
  Gadget::Model::GadgetPtr gadget_;
};

}  // namespace Vorlan::Domain::Item::Model
