/*
 * Drives the gadget list from the menu system's events, sends a sub-skill change to the server and
 * answers two questions about the sub-skill tab. The gadgets are put into the shared model before
 * the list is readied or shown.
 */
#include "Domain/Menu/GadgetMenu/UseCase/GadgetMenu.h"

#include "App/PreferencesUtility.h"
#include "Domain/Quest/UseCase/IQuestService.h"

namespace Vorlan::Domain::Menu::GadgetMenu::UseCase {

GadgetMenuTransition::GadgetMenuTransition(const App::MenuManager::IMenuSystemObservable& menus,
                                           const Gadget::UseCase::IGadgetService& service, Model::IGadgetSelect& listed,
                                           IGadgetSelectRenderable& list, IGadgetStatusRenderable& status) {
  const auto isThisMenu = [&menus](const App::MenuManager::IMenu* menu) { return menus.IsMatchMenu(App::Menu::Gadget, menu); };
  menus.OnMenuShowStarted().Where(isThisMenu).Subscribe(lifetime_, [&] {
    status.Hide();
    listed.SetGadgets(service.RequestGetGadgets());
    list.Ready();
  });
  menus.OnMenuShowCompleted().Where(isThisMenu).Subscribe(lifetime_, [&] {
    listed.SetGadgets(service.RequestGetGadgets());
    list.Show();
  });
  menus.OnMenuHideCompleted().Where(isThisMenu).Subscribe(lifetime_, [&list] { list.Hide(); });
}

void GadgetSubSkillReplace::Do() {
  if (!pick_.SelectGadget() || !pick_.AfterSubSkill()) Fail("A gadget and a sub-skill must be picked first.");
  // Copied, so the page shown after the answer is of the gadget that was sent, even if the pick
  // has changed by then.
  const int gadgetId = pick_.SelectGadget()->Id();
  // `at` throws for an index outside the slots. The index only finds the slot; the request carries
  // the slot's own id.
  const auto& slot = pick_.SelectGadget()->SubSkillSlots().at(static_cast<std::size_t>(pick_.SelectSlotIndex()));
  service_.RequestEquipGadgetSubSkill(
      lifetime_, gadgetId, pick_.AfterSubSkill()->GadgetSubSkillId, slot.Id,
      [this, gadgetId] { status_.Show(gadgetId, IGadgetStatusRenderable::SubSkillPage); },
      [] { Log::Info("Failed to equip gadget sub skill"); });
}

bool CheckSubSkillTabLock::Do() const { return !quests_.IsClearedQuest(Master::Model::QuestType::SubSkill, 1, 1); }

// The question itself sets the mark, so a call made merely to look uses up the one false.
bool CheckViewdSubSkillTabUnlock::Do() { return App::PreferencesUtility::TestAndSet(store_, "IsViewdUnlockSubSkill"); }

}  // namespace Vorlan::Domain::Menu::GadgetMenu::UseCase
