/*
 * Ties the opening of the team menu to a fresh load of its data, with services to read from,
 * models to fill and screens to show or hide. The constructor subscribes to the menu system, and
 * each event from there drives the private steps. The three bundles hold only references, so what
 * they name must outlive the transition.
 */
#pragma once

#include "App/MenuManager/IMenuSystem.h"
#include "Domain/Gadget/UseCase/IGadgetService.h"
#include "Domain/Team/Model/GadgetAutoEdit.h"
#include "Domain/Team/Model/GadgetSort.h"
#include "Domain/Team/UseCase/TeamPorts.h"
#include "Domain/Unit/Model/UnitSort.h"
#include "Domain/Unit/UseCase/UnitPorts.h"

namespace Vorlan::Domain::Menu::TeamMenu::UseCase {

/// The team menu's presenter that saves edited teams.
class ITeamUpdate {
 public:
  virtual ~ITeamUpdate() = default;
  virtual void SetTeams(const Team::Model::TeamsPtr& teams) = 0;
};

/// Fetches teams, units and gadgets each time the team menu opens, and lets go of the teams when another menu does.
class TeamMenuTransition final : public Subscriber {
 public:
  struct Sources {
    const Unit::UseCase::IUnitService& units;
    const Gadget::UseCase::IGadgetService& gadgets;
    const Team::UseCase::ITeamService& teams;
  };

  struct Models {
    Team::Model::ITeams& teams;
    Unit::Model::IUnitSort& unitSort;
    Team::Model::ITeamAutoEdit& teamAutoEdit;
    Team::Model::IGadgetSort& gadgetSort;
    Team::Model::IGadgetAutoEdit& gadgetAutoEdit;
  };

  struct Screens {
    ITeamUpdate& saver;
    Team::UseCase::ITeamRenderable& team;
    Unit::UseCase::IUnitListRenderable& unitList;
    Team::UseCase::IUnitReplacementRenderable& unitReplacement;
    Team::UseCase::IGadgetListRenderable& gadgetList;
    Team::UseCase::IGadgetEquipRenderable& gadgetEquip;
  };

  TeamMenuTransition(const App::MenuManager::IMenuSystemObservable& menus, const Sources& sources, const Models& models,
                     const Screens& screens);

  void Dispose() override;

 private:
  void Enter();
  void FillEditors();

  // The bundles are copied, so the caller may pass temporary structs, though not temporary objects
  // behind their references.
  Sources from_;
  Models models_;
  Screens screens_;
  // Covers one showing of the menu, unlike the inherited lifetime that holds the subscription. It
  // is cleared at each menu change and ended on disposal.
  Lifetime visit_;
};
using ITeamMenuTransition = TeamMenuTransition;

}  // namespace Vorlan::Domain::Menu::TeamMenu::UseCase
