/*
 * Fills the item detail dialog from its parameters when the dialog is initialized. The picture
 * goes through ItemIcon, and the texts come from the item itself. The owned amount is written in
 * any case, but its root shows only for an item flagged as the player's.
 */
#include "App/Behaviours/TextScroller.h"
#include "Domain/Item/Model/ItemDetailParameters.h"
#include "Presentation/Item/View/ItemIcon.h"
#include "Presentation/Modal/View/ModalBase.h"

namespace Vorlan::Presentation::Item::View {
namespace {

using Domain::Item::Model::ItemDetailParameters;

/// An item's picture, name and description, and how many the player owns.
class ModalItemDetail final : public Modal::View::ModalView<ItemDetailParameters> {
  void OnInitialize(ItemDetailParameters& parameters) override {
    // Checked first, because the name and description below are read through this pointer.
    if (!parameters.Item) Fail("An item's detail needs an item.");
    itemIcon_->SetIcon(parameters.Item);
    itemName_->SetText(parameters.Item->Name());
    detail_->SetText(parameters.Item->Description());
    amount_->SetText(fmt::format("×{}", parameters.Amount));
    amountRoot_->SetActive(parameters.IsUserItem);
  }

  // A touch outside the dialog takes the same path as its close button.
  void OnTouchOutArea() override { OnTouchCloseButton(); }

  Engine::Ref<ItemIcon> itemIcon_{this, "itemIcon"};
  Engine::Ref<App::Behaviours::TextScroller> itemName_{this, "itemName"};
  Engine::Ref<Engine::Label> detail_{this, "detail"};
  Engine::Ref<Engine::Label> amount_{this, "amount"};
  Engine::Ref<Engine::SceneObject> amountRoot_{this, "amountRoot"};
};

}  // namespace

VORLAN_COMPONENT(ModalItemDetail);

}  // namespace Vorlan::Presentation::Item::View
