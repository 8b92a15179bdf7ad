/*
 * Opens the item list and the expired-item notice as modals and hands them their content. Render
 * keeps a handle to the new modal, builds the sub-skill order, ties the tab taps to Show and hands
 * over the sub-skills once. From then on a tap leads to Show, which finds the modal again through
 * the handle.
 */
#include "Presentation/Home/Presenter/ItemList.h"

#include <algorithm>

#include "Presentation/Home/View/ModalItemList.h"

namespace Vorlan::Presentation::Home::Presenter {

using Domain::Item::Model::ItemType;
using Domain::Item::Model::UserItemPtr;

// The handle holds the general modal type, so the view is cast out of it at each use. A cast of
// null gives null, so one check covers both cases.
View::IModalItemListRenderer* ModalItemList::Renderer() const {
  return dynamic_cast<View::IModalItemListRenderer*>(modal_.Get());
}

void ModalItemList::Render(std::shared_ptr<Parameters> parameters) {
  auto* modal = modals_.Open(parameters);
  auto* view = dynamic_cast<View::IModalItemListRenderer*>(modal);
  auto* taps = dynamic_cast<View::IModalItemListObservable*>(modal);
  // Leaves before anything is kept: modal_ and sort_ are then still those of the opening before.
  if (!view || !taps) return;
  modal_ = Engine::Handle<App::Modal::AbstractModal>(*modal);
  sort_ = std::make_shared<Domain::Gadget::Model::GadgetSubSkillSort>();
  // Show sorts tab 1 with this same object, so the first fill and later ones agree in order.
  sort_->SetSortType(Domain::Gadget::Model::SortType::Rare).SetOrderType(Domain::OrderType::Descending);
  sort_->SetFilterType(Domain::Gadget::Model::FilterType::All);
  taps->OnClickTab().Subscribe(modal->GetLifetime(), lifetime_.Guard([this](int index) { Show(index); }));
  view->Initialize();
  view->ReadySubSkills(sort_->Sort(gadgets_.RequestGetGadgetSubSkills()));
}

void ModalItemList::Show(int index) {
  auto* view = Renderer();
  if (!view) return;
  view->Show(index);
  switch (index) {
    case 0: {
      auto items = items_.RequestTranslateUserLevelItems();
      // Joined before the erase, so one pass cleans both kinds: amounts 3, 0 and 1 leave 3 and 1.
      std::ranges::move(items_.RequestTranslateUserSkipTickets(), std::back_inserter(items));
      std::erase_if(items, [](const UserItemPtr& item) { return item->Amount() <= 0; });
      view->SetUserItems(items);
      break;
    }
    case 1:
      view->SetSubSkills(sort_->Sort(gadgets_.RequestGetGadgetSubSkills()));
      break;
    case 2: {
      // Tickets have a screen of their own; stamina items are listed even when none are left.
      auto items = items_.RequestTranslateUserOtherItems();
      std::erase_if(items, [](const UserItemPtr& item) { return item->Item()->ItemType() == ItemType::GachaTicket; });
      view->SetUserItems(items);
      break;
    }
    // The view has already been told to switch; another index just gets no content.
    default:
      break;
  }
}

void ModalExpiredItem::Render(std::shared_ptr<Domain::Menu::HomeMenu::Model::ModalExpiredItemParameters> parameters) {
  auto* view = dynamic_cast<View::IModalExpiredItemRenderer*>(modals_.Open(parameters));
  if (view) view->Show(parameters->ItemNames);
}

}  // namespace Vorlan::Presentation::Home::Presenter
