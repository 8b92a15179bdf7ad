/*
 * Decides what the reinforcement menu shows when it opens, which of its tabs are locked, and where
 * taps in the detail tab lead. Opening starts from a menu event and ends either in the unit list
 * or directly in the screen of a linked unit. The two tab checks share `HasLock`, so just the
 * skill and class tabs can be locked or have an unlocking to show.
 */
#include "Domain/Menu/UnitReinforceMenu/UseCase/UnitReinforceMenu.h"

#include <algorithm>

#include "App/Extensions/CustomUrlOpener.h"
#include "App/PreferencesUtility.h"
#include "Domain/AppLinker/Model/UnitReinforceArgument.h"
#include "Domain/Quest/UseCase/IQuestService.h"

namespace Vorlan::Domain::Menu::UnitReinforceMenu::UseCase {
namespace {

using Model::UnitReinforceTab;

constexpr int NoCondition = -1;
constexpr std::string_view SkillLevelUpPreferencesKey = "IsViewdUnlockSkillLevelUp";
constexpr std::string_view ClassLevelUpPreferencesKey = "IsViewdUnlockClassLevelUp";

bool HasLock(UnitReinforceTab tab) { return tab == UnitReinforceTab::SkillLevelUp || tab == UnitReinforceTab::ClassLevelUp; }

// Searches the given units only, so a link to a unit that is not among them gives null, just as a
// parameter that is no link does.
Model::UnitPtr LinkedUnit(const Model::UnitList& units, const App::MenuManager::MenuParameter& parameter) {
  const auto* link = parameter.As<AppLinker::Model::UnitReinforceArgument>();
  if (!link) return nullptr;
  const auto found = std::ranges::find(units, link->UnitId, [](const Model::UnitPtr& unit) { return unit->Profile().UnitID; });
  return found != units.end() ? *found : nullptr;
}

}  // namespace

UnitReinforceMenuTransition::UnitReinforceMenuTransition(const App::MenuManager::IMenuSystemObservable& menus,
                                                         const IUnitReinforceService& service, IUnitSelectRenderable& list,
                                                         IUnitReinforceRenderable& screen, Unit::Model::IUnitSort& sort,
                                                         Unit::UseCase::ISortButton& sortButton)
    : service_(service), list_(list), screen_(screen), sort_(sort), sortButton_(sortButton) {
  menus.OnShowStarted(App::Menu::Reinforce).Subscribe(lifetime_, [this](const auto& parameter) { Enter(parameter); });
}

void UnitReinforceMenuTransition::Enter(const App::MenuManager::MenuParameter& parameter) {
  const Model::UnitList units = service_.RequestGetUnits();
  // The sorter is set up afresh at each opening, oldest obtained first, and the button is reset
  // with it so that no earlier choice carries over. The list takes its units from the sorter, not
  // from the service's own order.
  sort_.SetSortType(Unit::Model::SortType::Obtained).SetOrderType(OrderType::Ascending).SetUnitList(units);
  sortButton_.ResetSort();
  list_.SetUnits(sort_.GetUnits());

  const Model::UnitPtr linked = LinkedUnit(units, parameter);
  if (!linked) return list_.Show();
  list_.Hide();
  screen_.Show(linked);
}

bool CheckTabLock::Do(UnitReinforceTab tab, Master::Model::QuestType questType, int chapterId, int questId) const {
  // The tab is locked only when both ids are real, the tab has a lock and the quest is not yet
  // cleared. With chapter 3 and quest -1 the result is false, and the quest service is not asked.
  return chapterId != NoCondition && questId != NoCondition && HasLock(tab) &&
         !quests_.IsClearedQuest(questType, chapterId, questId);
}

bool CheckViewdTabUnlock::Do(UnitReinforceTab tab) {
  // A tab without a lock gets the skill key here, but the next line returns before using it, so
  // its check never touches the stored flags.
  const std::string_view key = tab == UnitReinforceTab::ClassLevelUp ? ClassLevelUpPreferencesKey : SkillLevelUpPreferencesKey;
  return !HasLock(tab) || App::PreferencesUtility::TestAndSet(store_, key);
}

UnisonUnitListObserver::UnisonUnitListObserver(Unit::UseCase::IUnisonUnitListDisplayer& displayer,
                                               const IUnisonInfoObservable& detail, Engine::Browser& browser) {
  detail.OnUnisonInfo().Subscribe(lifetime_, [&displayer](const Unit::Model::UnisonPtr& unison) { displayer.Do(*unison); });
  detail.OnVideoLinkTap().Subscribe(lifetime_,
                                    [&browser](const std::string& url) { App::Extensions::CustomUrlOpener::Open(browser, url); });
}

}  // namespace Vorlan::Domain::Menu::UnitReinforceMenu::UseCase
