#pragma once

#include "App/MenuManager/IMenuSystem.h"
#include "Domain/Master/Model/QuestType.h"
#include "Domain/Menu/UnitReinforceMenu/Model/UnitReinforceTab.h"
#include "Domain/Menu/UnitReinforceMenu/UseCase/ReinforcePorts.h"
#include "Domain/Unit/Model/UnitSort.h"
#include "Domain/Unit/UseCase/UnitDisplayers.h"

namespace Vorlan::Engine {
class Browser;
class Preferences;
}  // namespace Vorlan::Engine

namespace Vorlan::Domain::Quest::UseCase {
class IQuestService;
}

namespace Vorlan::Domain::Menu::UnitReinforceMenu::UseCase {

/// Opens the reinforcement menu on the list of units, or on the one owned unit that a link names.
class UnitReinforceMenuTransition final : public Subscriber {
 public:
  UnitReinforceMenuTransition(const App::MenuManager::IMenuSystemObservable& menus, const IUnitReinforceService& service,
                              IUnitSelectRenderable& list, IUnitReinforceRenderable& screen, Unit::Model::IUnitSort& sort,
                              Unit::UseCase::ISortButton& sortButton);

 private:
  void Enter(const App::MenuManager::MenuParameter& parameter);

  const IUnitReinforceService& service_;
  IUnitSelectRenderable& list_;
  IUnitReinforceRenderable& screen_;
  Unit::Model::IUnitSort& sort_;
  Unit::UseCase::ISortButton& sortButton_;
};

/// Tells whether the skill tab or the class tab still waits for its quest. An id of -1 locks nothing.
class CheckTabLock {
 public:
  explicit CheckTabLock(const Quest::UseCase::IQuestService& quests) : quests_(quests) {}

  [[nodiscard]] bool Do(Model::UnitReinforceTab tab, Master::Model::QuestType questType, int chapterId, int questId) const;

 private:
  const Quest::UseCase::IQuestService& quests_;
};

/// Tells whether a tab's unlocking has been shown: false once for a tab that has a lock, and otherwise true.
class CheckViewdTabUnlock {
 public:
  explicit CheckViewdTabUnlock(Engine::Preferences& store) : store_(store) {}

  bool Do(Model::UnitReinforceTab tab);

 private:
  Engine::Preferences& store_;
};

/// Opens the unisons and the videos that the player taps in the detail tab.
class UnisonUnitListObserver final : public Subscriber {
 public:
  /// A video's link goes to `browser`.
  UnisonUnitListObserver(Unit::UseCase::IUnisonUnitListDisplayer& displayer, const IUnisonInfoObservable& detail,
                         Engine::Browser& browser);
};

using IUnitReinforceMenuTransition = UnitReinforceMenuTransition;
using ICheckTabLock = CheckTabLock;
using ICheckViewdTabUnlock = CheckViewdTabUnlock;
using IUnisonUnitListObserver = UnisonUnitListObserver;

}  // namespace Vorlan::Domain::Menu::UnitReinforceMenu::UseCase
