/*
 * Splits the one stream of opened items into units, gadgets and the rest. The general stream sorts
 * by ItemType, the other two by the item's class, so a new kind with its own detail needs both an
 * exclusion in the former and a Carried call of its own.
 */
#include "Service/Item/ItemServices.h"

#include "Domain/Item/Model/CharacterItems.h"

namespace Vorlan::Service::Item {
namespace {

/// What the items of one kind carry.
template <class Kind, class Content>
Stream<Content> Carried(const Stream<Model::ItemPtr>& items, const Content& (Kind::*content)() const) {
  // Null stands both for an item of another class and for one whose content is missing, and the
  // filter drops both, so subscribers get non-null content. A gadget item, for instance, fails the
  // cast to UnitItem and goes no further in the unit stream.
  return items
      .Select([content](const Model::ItemPtr& item) {
        const auto* ofKind = dynamic_cast<const Kind*>(item.get());
        return ofKind ? (ofKind->*content)() : nullptr;
      })
      .Where([](const Content& carried) { return carried != nullptr; });
}

}  // namespace

Stream<Model::ItemPtr> ItemService::OnOpenItemDetail() const {
  return OnOpened().Where([](const Model::ItemPtr& item) {
    return item->ItemType() != Model::ItemType::Unit && item->ItemType() != Model::ItemType::Gadget;
  });
}

Stream<Domain::Unit::Model::UnitPtr> ItemService::OnOpenUnitDetail() const { return Carried(OnOpened(), &Model::UnitItem::Unit); }

Stream<Domain::Gadget::Model::GadgetPtr> ItemService::OnOpenGadgetDetail() const {
  return Carried(OnOpened(), &Model::GadgetItem::Gadget);
}

Stream<Model::ItemPtr> ItemService::OnOpened() const {
  // The flag is read at each opening, not on subscription: an early subscriber starts to receive
  // items once it turns true, and openings before that are dropped, not kept. The lambda holds
  // this, so subscriptions must not outlive the service.
  return items_.OnOpenItemDetail().Where([this] { return tutorial_.IsVorlanStrondSelectFinish(); });
}

}  // namespace Vorlan::Service::Item
