/*
 * Mirrors menu changes into the facts that the tutorial reads. The start of a change raises the
 * transition flag; its end writes the menu name and the target unit, and then lowers the flag.
 */
#include "Domain/Home/UseCase/TutorialNotification.h"

#include "Domain/Team/Model/Teams.h"

namespace Vorlan::Domain::Home::UseCase {

TutorialNotification::TutorialNotification(const App::MenuManager::IMenuSystemObservable& menus,
                                           const Team::UseCase::ITeamService& teams,
                                           Tutorial::System::Model::IOutGameDataSetter& facts)
    : teams_(teams), facts_(facts) {
  menus.OnMenuChangeStart().Subscribe(lifetime_, [this](const auto&) { facts_.SetInMenuTransition(true); });
  menus.OnMenuChanged().Subscribe(lifetime_, [this](const ZqLibrary::MenuSystem::TransitionMenu& change) {
    // Without a next menu the former name stays.
    if (change.NextMenu) facts_.SetMenuName(change.NextMenu->GetMenuName());
    facts_.SetEquipTargetUnitId(FirstUnitOfCurrentTeam());
    // Lowered last, so that whoever sees the flag down also finds the new name and unit.
    facts_.SetInMenuTransition(false);
  });
}

std::string TutorialNotification::FirstUnitOfCurrentTeam() const {
  const Team::Model::TeamsPtr teams = teams_.RequestGetTeams();
  if (!teams) return {};
  std::string unitId;
  if (const Team::Model::TeamPtr team = teams->FindCurrentTeam()) {
    // Empty slots are skipped: with slots of none, 1203 and 1101 the result is "1203".
    for (const auto& slot : team->DeckSlots()) {
      if (slot.DeckUnit) {
        unitId = std::to_string(slot.DeckUnit->Profile().UnitID);
        break;
      }
    }
  }
  // The loop breaks rather than returns so that the teams are disposed on this path too, after the
  // id has been copied out.
  teams->Dispose();
  return unitId;
}

}  // namespace Vorlan::Domain::Home::UseCase
