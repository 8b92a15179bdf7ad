/*
 * Turns a link's segments into the argument of its menu and opens it. Gacha, shop and normal
 * missions go through transitions of their own, a panel mission is requested first, and the other
 * menus open directly. A quest's argument travels twice: in the shared `toHome_` and with the
 * transition itself.
 */
#include "Domain/AppLinker/UseCase/AppLinkerMenuTransition.h"

namespace Vorlan::Domain::AppLinker::UseCase {

void AppLinkerMenuTransition::Do(App::Menu menu, std::span<const std::string> args) {
  switch (menu) {
    case App::Menu::Quest:
      return OpenQuest(Model::QuestArgument::Parse(args));
    case App::Menu::Gacha:
      return toGacha_.Do(Model::GachaArgument::Parse(args));
    case App::Menu::Shop:
    case App::Menu::ExchangeShop:
      return toShop_.Do(Model::ShopArgument::Parse(args));
    case App::Menu::Reinforce:
      return Open(menu, Model::ParseUnitReinforceArgument(args));
    case App::Menu::PanelMission:
      return OpenPanelMission(Model::PanelMissionArgument::Parse(args));
    case App::Menu::NormalMission:
      return toMissions_.Do();
    case App::Menu::CycleEvent:
      return OpenCycleEvent();
    default:
      return Open(menu);
  }
}

void AppLinkerMenuTransition::OpenQuest(const Model::QuestArgument& argument) {
  // Written before the menu opens, because the quest menu reads the page to open from it. The type
  // is cast without a check of its range.
  toHome_ = {static_cast<Master::Model::QuestType>(argument.QuestType), argument.ChapterId, argument.QuestId};
  Open(App::Menu::Quest, argument);
}

void AppLinkerMenuTransition::OpenCycleEvent() {
  // The quest menu opens an event's page from the hand-over, which names the event in the chapter's place, as it does on the
  // way back from one of the event's battles.
  const auto lineups = home_.GetEventLineups();
  // Without an event the argument is all zeros, which also overwrites whatever the hand-over held.
  if (lineups.empty()) return OpenQuest({});
  // When several events run, the first in the list is opened.
  OpenQuest({.QuestType = static_cast<int>(Master::Model::QuestType::CycleEvent), .ChapterId = lineups.front().EventId});
}

// The menu opens from the callback, once the sheet is there. A link that names no sheet asks for
// -1.
void AppLinkerMenuTransition::OpenPanelMission(const Model::PanelMissionArgument& argument) {
  missions_.RequestPanelMission(lifetime_, argument.SheetId, [this](const auto& sheet) { Open(App::Menu::PanelMission, sheet); },
                                {});
}

void AppLinkerMenuTransition::Open(App::Menu menu, std::any argument) {
  menus_.TransitionToMenu(menu, std::move(argument)).Subscribe(lifetime_, [] {});
}

}  // namespace Vorlan::Domain::AppLinker::UseCase
