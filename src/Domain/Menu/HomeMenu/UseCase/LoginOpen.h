#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "App/Modal/IModalSystem.h"
#include "App/Time/IGameTime.h"
#include "Domain/Home/UseCase/HomeShellPorts.h"
#include "Domain/Home/UseCase/IHomeService.h"
#include "Domain/Menu/HomeMenu/UseCase/MissionPorts.h"
#include "Domain/Menu/HomeMenu/UseCase/SceneMarker.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Storage/Preferences.h"

/// What opens by itself after the day's login: a panel sheet, or else the event calendar.
namespace Vorlan::Domain::Menu::HomeMenu::UseCase {

/// The player's "show at login" switches, and whether they have been acted on in this run. It outlives the home scene.
class LoginOpenSettings {
 public:
  /// Not 0 once the panel missions' tutorial has ended.
  static constexpr std::string_view TutorialKey = "TutorialPanelMissionCondition";

  explicit LoginOpenSettings(Engine::Preferences& store) : store_(store) {}

  /// On unless switched off, but never before the tutorial has ended.
  [[nodiscard]] bool GetLoginOpenPanelMission(int sheetId) const;
  void ChangeLoginOpenPanelMission(int sheetId, bool isOn);
  /// Off unless switched on.
  [[nodiscard]] bool GetLoginOpenEventCalendar() const;
  void ChangeLoginOpenEventCalendar(bool isOn);

  bool IsPanelMissionChecked = false;
  bool IsEventCalendarChecked = false;

 private:
  Engine::Preferences& store_;
};

/// Opens the first sheet whose switch is on, once a run.
class CheckLoginOpenPanelMission : public Subscriber {
 public:
  CheckLoginOpenPanelMission(LoginOpenSettings& settings, Home::UseCase::IMenuTransition& menus, IMissionService& service,
                             Engine::Stage& stage)
      : settings_(settings),
        menus_(menus),
        service_(service),
        opened_(stage, "PanelMissionOpened"),
        checked_(stage, "PanelMissionOpenChecked") {}

  /// Whether a sheet is due, or the check has already run.
  [[nodiscard]] bool Check(std::span<const int> sheetIds) const { return settings_.IsPanelMissionChecked || FirstDue(sheetIds); }
  void Do(std::span<const int> sheetIds);
  void UpdateCheckFlag(bool isCheck) { settings_.IsPanelMissionChecked = isCheck; }

 private:
  [[nodiscard]] std::optional<int> FirstDue(std::span<const int> sheetIds) const;

  LoginOpenSettings& settings_;
  Home::UseCase::IMenuTransition& menus_;
  IMissionService& service_;
  SceneMarker opened_;
  SceneMarker checked_;
};
using ICheckLoginOpenPanelMission = CheckLoginOpenPanelMission;

/// The view of the calendar modal.
class IModalEventCalendarObservable {
 public:
  virtual ~IModalEventCalendarObservable() = default;
  [[nodiscard]] virtual Stream<> OnClickQuestDetailButton() const = 0;
  [[nodiscard]] virtual Stream<> OnClickGachaDetailButton() const = 0;
  [[nodiscard]] virtual Stream<bool> OnClickLoginViewToggle() const = 0;
};

/// Opens the event calendar, by itself once a run when its switch is on.
class CheckLoginOpenEventCalendar : public Subscriber {
 public:
  CheckLoginOpenEventCalendar(LoginOpenSettings& settings, App::Modal::IModalSystem& modals, Home::UseCase::IHomeService& home,
                              const App::Time::IGameTime& time)
      : settings_(settings), modals_(modals), home_(home), time_(time) {}

  void Do();
  void UpdateCheckFlag(bool isCheck) { settings_.IsEventCalendarChecked = isCheck; }
  /// For the home screen's calendar button too.
  void Open();

 private:
  LoginOpenSettings& settings_;
  App::Modal::IModalSystem& modals_;
  Home::UseCase::IHomeService& home_;
  const App::Time::IGameTime& time_;
};
using ICheckLoginOpenEventCalendar = CheckLoginOpenEventCalendar;

}  // namespace Vorlan::Domain::Menu::HomeMenu::UseCase
