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
    default:
      return Open(menu);
  }
}

void AppLinkerMenuTransition::OpenQuest(const Model::QuestArgument& argument) {
  toHome_ = {static_cast<Master::Model::QuestType>(argument.QuestType), argument.ChapterId, argument.QuestId};
  Open(App::Menu::Quest, argument);
}

void AppLinkerMenuTransition::OpenPanelMission(const Model::PanelMissionArgument& argument) {
  missions_.RequestPanelMission(lifetime_, argument.SheetId, [this](const auto& sheet) { Open(App::Menu::PanelMission, sheet); },
                                {});
}

void AppLinkerMenuTransition::Open(App::Menu menu, std::any argument) {
  menus_.TransitionToMenu(menu, std::move(argument)).Subscribe(lifetime_, [] {});
}

}  // namespace Vorlan::Domain::AppLinker::UseCase
