/*
 * Shows and hides one gadget's pages; `Show` ends in `ChangeView`, which hides every page before
 * it opens the chosen one.
 */
#include "Presentation/Menu/GadgetMenu/View/GadgetPages.h"

#include "Core/Format.h"
#include "Core/Log.h"

namespace Vorlan::Presentation::Menu::GadgetMenu::View {

VORLAN_COMPONENT(GadgetStatusTabGroup);
VORLAN_COMPONENT(GadgetStatus);

// The gadget must not be null; its rank is left to `SetRank`.
void GadgetStatus::Show(const GadgetPtr& gadget, int index) {
  gadget_ = gadget;
  Object().SetActive(true);
  for (Engine::SceneObject& root : gadgetStatusRoots_) root.SetActive(true);
  gadgetIcon_->LoadImage(gadget->ImageName());
  gadgetName_->SetText(gadget->Name());
  ChangeView(index);
}

// `Gadget()` still returns the last gadget shown.
void GadgetStatus::Hide() {
  for (Engine::SceneObject& root : gadgetStatusRoots_) root.SetActive(false);
  Object().SetActive(false);
}

void GadgetStatus::ChangeView(int index) {
  for (auto& view : views_) view.Hide();
  // With three pages, -1 or 3 leaves them all hidden.
  if (index >= 0 && static_cast<std::size_t>(index) < views_.size()) views_[static_cast<std::size_t>(index)].Show();
}

}  // namespace Vorlan::Presentation::Menu::GadgetMenu::View
