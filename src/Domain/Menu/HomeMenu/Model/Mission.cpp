/*
 * Gives missions their display texts, files the mission lists by type and page, and converts
 * between panel counts and sheet sizes. `PlaceOf` is the one rule for where a list lies, shared by
 * the constructor and `SetMissionList`.
 */
#include "Domain/Menu/HomeMenu/Model/Mission.h"

#include "Core/Log.h"

namespace Vorlan::Domain::Menu::HomeMenu::Model {

std::string_view GetText(MissionType type) {
  switch (type) {
    case MissionType::Daily:
      return "デイリーミッション";
    case MissionType::Weekly:
      return "ウィークリーミッション";
    case MissionType::Main:
      return "メインミッション";
    case MissionType::Achievement:
      return "アチーブメントミッション";
  }
  return {};
}

// Names the page that a switch leads to, not the current one.
std::string_view GetText(MissionPageType page) {
  switch (page) {
    case MissionPageType::NotReceived:
      return "受取済へ";
    case MissionPageType::Received:
      return "未受取へ";
  }
  return {};
}

NormalMission::NormalMission() {
  for (const auto type : EnumValues<MissionType>()) {
    for (const auto page : EnumValues<MissionPageType>())
      lists_[PlaceOf(page, type)] = {.MissionType = type, .MissionPageType = page};
  }
}

// Places not named in `lists` keep what they had, and of two lists for one place the later wins.
void NormalMission::SetMissionList(const MissionLists& lists) {
  for (const MissionList& list : lists) lists_[PlaceOf(list.MissionPageType, list.MissionType)] = list;
}

// Each type has two neighbouring places, unreceived first: a type of value 1 on the received page
// lies at 1 * 2 + 1 = 3. An unknown type shares the places of `Main`.
std::size_t NormalMission::PlaceOf(MissionPageType page, MissionType type) {
  const bool isKnown = type >= MissionType::Daily && type <= MissionType::Achievement;
  return static_cast<std::size_t>(isKnown ? type : MissionType::Main) * 2 + (page == MissionPageType::NotReceived ? 0 : 1);
}

int PanelCount(PanelMissionSize size) {
  switch (size) {
    case PanelMissionSize::Size_33:
      return 9;
    case PanelMissionSize::Size_34:
      return 12;
    case PanelMissionSize::Size_45:
      return 20;
    default:
      return 6;
  }
}

// Reverses `PanelCount`: 12 gives `Size_34`, while 10 matches no size, is logged and falls back to
// `Size_23`.
PanelMissionSize GetSize(int panelCount) {
  for (const auto size : EnumValues<PanelMissionSize>()) {
    if (PanelCount(size) == panelCount) return size;
  }
  Log::Error("{}個のパネルミッションサイズが存在しません", panelCount);
  return PanelMissionSize::Size_23;
}

}  // namespace Vorlan::Domain::Menu::HomeMenu::Model
