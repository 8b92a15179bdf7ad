#pragma once

#include "Domain/Master/Model/QuestType.h"
#include "Domain/Team/Model/GadgetAutoEdit.h"
#include "Domain/Team/UseCase/TeamPorts.h"
#include "Domain/Unit/Model/UnitSort.h"
#include "Domain/Unit/UseCase/UnitPorts.h"

namespace Vorlan::Engine {
class Preferences;
}

namespace Vorlan::Domain::Quest::UseCase {
class IQuestService;
}

/// The use cases of editing a team, which the team menu and the quest menu each have a set of.
namespace Vorlan::Domain::Team::UseCase {

/// Sends a team to the server. After a failure the local team keeps its edits.
class TeamUpdate final : public Subscriber {
 public:
  explicit TeamUpdate(ITeamService& service) : service_(service) {}

  void Do(const Model::TeamPtr& team);
  [[nodiscard]] Stream<Model::TeamPtr> OnSucceeded() const { return succeeded_; }
  [[nodiscard]] Stream<Model::TeamPtr> OnFailed() const { return failed_; }

 private:
  ITeamService& service_;
  Subject<Model::TeamPtr> succeeded_;
  Subject<Model::TeamPtr> failed_;
};

/// Follows every automatic edit of the units with one of the gadgets.
class AutoEdit final : public Subscriber {
 public:
  AutoEdit(Model::ITeamsObservable& teams, Model::ITeamAutoEditObserbable& units, Model::IGadgetAutoEdit& gadgets,
           ITeamRenderable& screen);
};

/// Offers the kinds of automatic edit for a team.
class AutoEditDisplayer {
 public:
  AutoEditDisplayer(IAutoEditRenderable& renderable, Model::ITeamAutoEdit& editor) : modal_(renderable), editor_(editor) {}

  void Do(Model::TeamPtr team);

 private:
  App::Modal::Displayer<Model::AutoEditParameters> modal_;
  Model::ITeamAutoEdit& editor_;
};

/// Tells whether a tab still waits for its quest. An id of -1, or a quest that does not exist, locks nothing.
class CheckTabLock {
 public:
  explicit CheckTabLock(const Quest::UseCase::IQuestService& quests) : quests_(quests) {}

  [[nodiscard]] bool Do(Master::Model::QuestType questType, int chapterId, int questId) const;

 private:
  const Quest::UseCase::IQuestService& quests_;
};

/// Tells whether the gadget tab's unlocking has been shown: false once, and true ever after.
class CheckViewdTabUnlock {
 public:
  explicit CheckViewdTabUnlock(Engine::Preferences& store) : store_(store) {}

  bool Do();

 private:
  Engine::Preferences& store_;
};

/// Shows the gadgets of a slot's unit.
class GadgetDisplayer {
 public:
  explicit GadgetDisplayer(IGadgetEquipRenderable& screen) : screen_(screen) {}

  void Do(const Model::UnitPtr& unit, const Model::SlotPtr& slot) { screen_.Show(unit, slot); }

 private:
  IGadgetEquipRenderable& screen_;
};

/// Lets the player pick a gadget for one place.
class GadgetListDisplayer {
 public:
  GadgetListDisplayer(Model::ITeamsObservable& teams, IGadgetListRenderable& list) : teams_(teams), list_(list) {}

  void Do(const Model::SlotPtr& slot, const Model::GadgetSlotPtr& gadgetSlot);

 private:
  Model::ITeamsObservable& teams_;
  IGadgetListRenderable& list_;
};

/// Lets the player pick a unit for one slot.
class UnitListDisplayer {
 public:
  UnitListDisplayer(Model::IUnitsReplacement& replacement, const Unit::Model::IUnitSort& sort,
                    Unit::UseCase::IUnitListRenderable& list)
      : replacement_(replacement), sort_(sort), list_(list) {}

  void Do(const Model::SlotPtr& slot);

 private:
  Model::IUnitsReplacement& replacement_;
  const Unit::Model::IUnitSort& sort_;
  Unit::UseCase::IUnitListRenderable& list_;
};

/// Puts the picked unit into the selected slot of the current team.
class UnitReplacement {
 public:
  UnitReplacement(Model::ITeams& teams, const Model::IUnitsReplacement& replacement, ITeamRenderable& screen,
                  Unit::UseCase::IUnitListRenderable& list)
      : teams_(teams), replacement_(replacement), screen_(screen), list_(list) {}

  void Do();

 private:
  Model::ITeams& teams_;
  const Model::IUnitsReplacement& replacement_;
  ITeamRenderable& screen_;
  Unit::UseCase::IUnitListRenderable& list_;
};

/// Answers a pick in the unit list: the slot's own unit leaves at once, and any other is compared with it first.
class UnitReplacementDisplayer final : public Unit::UseCase::IUnitSelect {
 public:
  UnitReplacementDisplayer(Model::IUnitsReplacement& replacement, UnitReplacement& replace,
                           IUnitReplacementRenderable& comparison)
      : replacement_(replacement), replace_(replace), comparison_(comparison) {}

  void Do(const Model::UnitPtr& unit) override;

 private:
  Model::IUnitsReplacement& replacement_;
  UnitReplacement& replace_;
  IUnitReplacementRenderable& comparison_;
};

using ITeamUpdate = TeamUpdate;
using ITeamUpdateObservable = const TeamUpdate;
using IAutoEdit = AutoEdit;
using IAutoEditDisplayer = AutoEditDisplayer;
using ICheckTabLock = CheckTabLock;
using ICheckViewdTabUnlock = CheckViewdTabUnlock;
using IGadgetDisplayer = GadgetDisplayer;
using IGadgetListDisplayer = GadgetListDisplayer;
using ITeamUnitSelect = UnitListDisplayer;
using IUnitReplacement = UnitReplacement;

}  // namespace Vorlan::Domain::Team::UseCase
