/*
 * Starts a visit when the team menu begins to show. One fetched set of teams goes to the model,
 * the saver and the visit's cleanup, while units and gadgets feed the sorting and automatic-edit
 * models. The screens come after that, because the unit list is made ready from what the sort
 * model then holds.
 */
#include "Domain/Menu/TeamMenu/UseCase/TeamMenuTransition.h"

#include "Core/Log.h"

namespace Vorlan::Domain::Menu::TeamMenu::UseCase {

TeamMenuTransition::TeamMenuTransition(const App::MenuManager::IMenuSystemObservable& menus, const Sources& sources,
                                       const Models& models, const Screens& screens)
    : from_(sources), models_(models), screens_(screens) {
  menus.OnMenuShowStarted().Subscribe(lifetime_, [this, &menus](const App::MenuManager::IMenu* menu) {
    // Comes before the check, so that a change to any other menu closes the visit too, and
    // reopening this one does not add a second cleanup to the first.
    visit_.Clear();
    if (menus.IsMatchMenu(App::Menu::Team, menu)) Enter();
  });
}

void TeamMenuTransition::Dispose() {
  Subscriber::Dispose();
  visit_.End();
}

void TeamMenuTransition::Enter() {
  const Team::Model::TeamsPtr teams = from_.teams.RequestGetTeams();
  visit_.OnEnd([teams] { teams->Dispose(); });
  models_.teams.SetTeams(teams);
  screens_.saver.SetTeams(teams);
  FillEditors();

  if (const auto current = teams->FindCurrentTeam()) {
    screens_.team.Show(true, current->ID(), Team::UseCase::ITeamRenderable::NoQuestType);
  } else {
    Log::Error("The player has no team.");
  }
  screens_.unitList.Hide();
  screens_.unitReplacement.Hide();
  screens_.gadgetList.Hide();
  screens_.gadgetEquip.Hide();
  // An empty slot's tap opens the list of all units, whose cells it would otherwise make in the frame that opens it.
  screens_.unitList.Ready(models_.unitSort.GetUnits());
}

void TeamMenuTransition::FillEditors() {
  const auto units = from_.units.RequestGetUserUnits();
  models_.unitSort.SetUnitList(units);
  models_.teamAutoEdit.SetUnits(units);
  const auto gadgets = from_.gadgets.RequestGetGadgets();
  models_.gadgetSort.SetGadgetList(gadgets);
  models_.gadgetAutoEdit.SetGadgets(gadgets);
}

}  // namespace Vorlan::Domain::Menu::TeamMenu::UseCase
