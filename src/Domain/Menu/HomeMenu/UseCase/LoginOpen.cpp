/*
 * Keeps the login switches in the stored preferences and opens a panel sheet or the calendar by
 * them. Each `Do` uses up its flag in the shared settings, so later calls open nothing until
 * `UpdateCheckFlag(false)`. `Open` shows the calendar whatever the flag and the switch say.
 */
#include "Domain/Menu/HomeMenu/UseCase/LoginOpen.h"

#include <algorithm>
#include <utility>

#include "App/Modal/AbstractModal.h"
#include "Core/Log.h"

namespace Vorlan::Domain::Menu::HomeMenu::UseCase {

namespace {

constexpr std::string_view EventCalendarKey = "EventCalendar_";

std::string PanelMissionKey(int sheetId) { return fmt::format("PanelMission_{}", sheetId); }

}  // namespace

bool LoginOpenSettings::GetLoginOpenPanelMission(int sheetId) const {
  // A sheet with no stored value counts as on through the default of 1, but a tutorial value of 0
  // holds back every sheet.
  return store_.GetInt(TutorialKey) != 0 && store_.GetInt(PanelMissionKey(sheetId), 1) == 1;
}

void LoginOpenSettings::ChangeLoginOpenPanelMission(int sheetId, bool isOn) { store_.SetInt(PanelMissionKey(sheetId), isOn); }

bool LoginOpenSettings::GetLoginOpenEventCalendar() const { return store_.GetInt(EventCalendarKey) == 1; }

void LoginOpenSettings::ChangeLoginOpenEventCalendar(bool isOn) { store_.SetInt(EventCalendarKey, isOn); }

std::optional<int> CheckLoginOpenPanelMission::FirstDue(std::span<const int> sheetIds) const {
  const auto due = std::ranges::find_if(sheetIds, [this](int id) { return settings_.GetLoginOpenPanelMission(id); });
  return due == sheetIds.end() ? std::nullopt : std::optional(*due);
}

void CheckLoginOpenPanelMission::Do(std::span<const int> sheetIds) {
  // The flag is set before anything is requested, so a failed request is not tried again until the
  // flag is reset. `Check` reads the same flag, so a caller that needs to know whether a sheet is
  // due must ask before this call.
  if (std::exchange(settings_.IsPanelMissionChecked, true)) return checked_.Place();
  const auto sheetId = FirstDue(sheetIds);
  // Having no sheet due places the same marker as an opened one, while a failed request places
  // neither marker.
  if (!sheetId) return opened_.Place();
  const auto open = [this](const Model::PanelMission& sheet) {
    menus_.Transition(App::Menu::PanelMission, sheet);
    opened_.Place();
  };
  service_.RequestPanelMission(lifetime_, *sheetId, open, [] { Log::Info("Failed to PanelMission"); });
}

void CheckLoginOpenEventCalendar::Do() {
  if (!std::exchange(settings_.IsEventCalendarChecked, true) && settings_.GetLoginOpenEventCalendar()) Open();
}

void CheckLoginOpenEventCalendar::Open() {
  const auto events = home_.GetEventCalendarEvents();
  const auto* view = dynamic_cast<IModalEventCalendarObservable*>(modals_.Open(
      std::make_shared<Model::ModalEventCalendarParameters>(events, settings_.GetLoginOpenEventCalendar(), time_.Now())));
  if (!view) return;
  // The handlers run after this method has returned, so they hold their own copy of the events.
  view->OnClickQuestDetailButton().Subscribe(
      lifetime_, [this, events] { modals_.Open(std::make_shared<Model::ModalEventCalendarQuestDetailParameters>(events)); });
  view->OnClickGachaDetailButton().Subscribe(
      lifetime_, [this, events] { modals_.Open(std::make_shared<Model::ModalEventCalendarGachaDetailParameters>(events)); });
  view->OnClickLoginViewToggle().Subscribe(lifetime_, [this](bool isOn) { settings_.ChangeLoginOpenEventCalendar(isOn); });
}

}  // namespace Vorlan::Domain::Menu::HomeMenu::UseCase
