/*
 * Groups the domain side of the unit, team and gadget screens into functions that an installer
 * calls with its own container. They bind models, use cases and displayers but no views or
 * presenters, which the calling installer has to add. Some types appear in more than one group, so
 * two containers that use different groups can each have a binding of the same type.
 */
#include "Installation/Installer/Home/PlayerMenuInstaller.h"

#include "Domain/Menu/GadgetMenu/UseCase/GadgetMenu.h"
#include "Domain/Menu/SubSkillMixedMenu/UseCase/SubSkillMixedMenu.h"
#include "Domain/Menu/TeamMenu/UseCase/TeamMenuTransition.h"
#include "Domain/Menu/UnitReinforceMenu/UseCase/Reinforce.h"
#include "Domain/Menu/UnitReinforceMenu/UseCase/UnitReinforceMenu.h"
#include "Domain/Team/UseCase/TeamEdit.h"

namespace Vorlan::Installation::Installer {

// UnisonUnitListDisplayer is bound by InstallUnitReinforceDomain too, and EnemyListDisplayer by
// the quest menu's installer.
void InstallUnitDisplayers(Container& container) {
  using namespace Domain::Unit::UseCase;
  container.BindEach<UnitDetailDisplayer, UnitVisualDisplayer, EnemyListDisplayer, UnisonUnitListDisplayer,
                     UnitArousalInfoDisplayer, UnitClassInfoDisplayer, UnitSkillInfoDisplayer, UnitSpecialSkillInfoDisplayer>();
}

// Binds the editor's models first, then its use cases. The team editor's installer calls it
// directly and adds the views and presenters.
void InstallTeamEditDomain(Container& container) {
  using namespace Domain::Team::Model;
  using namespace Domain::Team::UseCase;
  container.BindEach<TeamsBridge, Domain::Unit::Model::UnitSort, UnitsReplacement, SelectedSlot, TeamAutoEdit, GadgetAutoEdit,
                     GadgetSort>();
  // CheckTabLock and CheckViewdTabUnlock are also written unqualified in
  // InstallUnitReinforceDomain. Each function finds them through its own using directives, so
  // moving those directives out to file scope could make the names ambiguous.
  container.BindEach<CheckTabLock, CheckViewdTabUnlock, UnitListDisplayer, UnitReplacement, AutoEdit, AutoEditDisplayer,
                     GadgetDisplayer, GadgetListDisplayer, TeamUpdate>();
  // The displayer answers to an interface of the unit domain, so code about units can use it
  // without naming a team type.
  container.Bind<UnitReplacementDisplayer, Domain::Unit::UseCase::IUnitSelect>();
}

void InstallTeamMenuTransition(Container& container) {
  using Transition = Domain::Menu::TeamMenu::UseCase::TeamMenuTransition;
  container.BindEach<Transition, Transition::Sources, Transition::Models, Transition::Screens>();
}

// Combines the entry and the editor for a container that needs both. TeamMenuInstaller calls
// InstallTeamMenuTransition alone, because the editor's installer adds the editing domain to the
// same container; calling this function there would bind that domain twice.
void InstallTeamMenuDomain(Container& container) {
  InstallTeamMenuTransition(container);
  InstallTeamEditDomain(container);
}

// UnitLevelUp, SkillLevelUp and ClassLevelUp each name both a model and a use case. The Model
// prefix marks the first, while the use cases are written bare, so dropping the prefix would bind
// the wrong type.
void InstallUnitReinforceDomain(Container& container) {
  namespace Model = Domain::Menu::UnitReinforceMenu::Model;
  using namespace Domain::Menu::UnitReinforceMenu::UseCase;
  container.BindEach<Domain::Unit::Model::UnitSort, Model::UnitLevelUp, Model::SkillLevelUp, Model::ClassLevelUp,
                     Model::ModalSkillLevelUpConfirmParameters>();
  container.BindEach<UnitReinforceMenuTransition, Domain::Unit::UseCase::UnisonUnitListDisplayer, UnisonUnitListObserver,
                     CheckTabLock, CheckViewdTabUnlock>();
  container.BindEach<UnitLevelUpItemAdd, UnitLevelUpItemRemove, UnitLevelUpItemMax, UnitLevelUpItemAutoSelect,
                     UnitLevelUpItemSelectReset, UnitLevelUp, SkillLevelUp, ClassLevelUp>();
}

// GadgetSubSkillReplace is likewise bound twice as two types, the model with its prefix and the
// use case without.
void InstallGadgetMenuDomain(Container& container) {
  namespace Model = Domain::Menu::GadgetMenu::Model;
  using namespace Domain::Menu::GadgetMenu::UseCase;
  container.BindEach<Model::GadgetSelect, Model::GadgetSubSkillSelect, Model::GadgetSubSkillReplace,
                     Domain::Gadget::Model::GadgetSort, Domain::Gadget::Model::GadgetSubSkillSort>();
  container.BindEach<GadgetMenuTransition, CheckSubSkillTabLock, CheckViewdSubSkillTabUnlock, GadgetSubSkillReplace>();
}

// The using directive opens the menu's parent namespace, which is why Model and UseCase can serve
// as short prefixes here without aliases.
void InstallSubSkillMixedDomain(Container& container) {
  using namespace Domain::Menu::SubSkillMixedMenu;
  container.BindEach<Model::SubSkillMixed, UseCase::SubSkillMixedTransition>();
}

}  // namespace Vorlan::Installation::Installer
