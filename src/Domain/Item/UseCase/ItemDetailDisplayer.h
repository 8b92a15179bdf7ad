#pragma once

#include "Domain/Item/Model/ItemDetailParameters.h"

namespace Vorlan::Domain::Item::UseCase {

using IItemDetailRenderable = App::Modal::IRenderable<Model::ItemDetailParameters>;

/// Tells of the items whose icons the player taps.
class IItemObservable {
 public:
  virtual ~IItemObservable() = default;
  [[nodiscard]] virtual Stream<Model::ItemPtr> OnOpenItemDetail() const = 0;
};

/// Opens the detail of an item or an owned item when asked to, and whenever an item's icon is tapped.
class ItemDetailDisplayer final : public App::Modal::Displayer<Model::ItemDetailParameters>, public Subscriber {
 public:
  ItemDetailDisplayer(IItemDetailRenderable& renderable, IItemObservable& items) : Displayer(renderable) {
    items.OnOpenItemDetail().Subscribe(lifetime_, [this](const Model::ItemPtr& item) { Do(item); });
  }
};

using IItemDetailDisplayer = ItemDetailDisplayer;

}  // namespace Vorlan::Domain::Item::UseCase
