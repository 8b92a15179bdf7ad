/*
 * Sets the contract between the mission menu's presenter and its views. Apart from the info, which
 * is just written to, each part has a renderer that the presenter calls and an observable that
 * reports taps back. Show is the way in from outside, and ShowCurrent repeats it for the tab and
 * page that the presenter remembers.
 */
#pragma once

#include <vector>

#include "App/PopupTextSystem/IPopupTextSystem.h"
#include "App/Time/IGameTime.h"
#include "Core/Reactive/Stream.h"
#include "Domain/AppLinker/UseCase/AppLinker.h"
#include "Domain/Menu/HomeMenu/UseCase/MissionPorts.h"
#include "Domain/Menu/HomeMenu/UseCase/ReceiveMissionReward.h"

/// The normal-mission menu: four kinds of missions on tabs, the page of those to receive or those received, receiving one or
/// all, and the detail of a mission not yet achieved.
namespace Vorlan::Presentation::Home::Presenter {

// Initialize is called when Show is asked to reset the tabs, the badges are set at each Show.
class IMissionTabGroupRenderer {
 public:
  virtual ~IMissionTabGroupRenderer() = default;
  /// Selects the daily tab, which is then reported as a tap.
  virtual void Initialize() = 0;
  // A flag is true when that kind has a mission achieved but not yet received. All four are false
  // on the received page.
  virtual void SetActiveBadge(bool daily, bool weekly, bool main, bool achievement) = 0;
};

class IMissionTabGroupObservable {
 public:
  virtual ~IMissionTabGroupObservable() = default;
  // The type is not compared with the current one, so a tap on the chosen tab fetches its list
  // again.
  [[nodiscard]] virtual Stream<Domain::Menu::HomeMenu::Model::MissionType> OnClick() const = 0;
};

class IMissionScrollViewRenderer {
 public:
  virtual ~IMissionScrollViewRenderer() = default;
  // Called with the whole list at each Show, an empty one included, so the new rows have to
  // replace the old.
  virtual void SetUp(const std::vector<Domain::Menu::HomeMenu::Model::Mission>& missions) = 0;
};

class IMissionScrollViewObservable {
 public:
  virtual ~IMissionScrollViewObservable() = default;
  // Carries the mission itself, whose state decides what the tap does; a received one may be
  // reported and is ignored.
  [[nodiscard]] virtual Stream<Domain::Menu::HomeMenu::Model::Mission> OnClick() const = 0;
};

class IMissionInfoRenderer {
 public:
  virtual ~IMissionInfoRenderer() = default;
  // The time is read once for each Show, and the presenter does not refresh it in between.
  virtual void SetInfo(DateTime now, const Domain::Menu::HomeMenu::Model::MissionList& missionList) = 0;
};

class IINormalMissionAllRecieveButtonRenderer {
 public:
  virtual ~IINormalMissionAllRecieveButtonRenderer() = default;
  // Active on the page of missions still to receive.
  virtual void SetActive(bool isActive) = 0;
  // Enabled when the shown list has an achieved mission; otherwise the button can be active and
  // yet disabled.
  virtual void SetEnable(bool isEnable) = 0;
};

class INormalMissionAllRecieveButtonObservable {
 public:
  virtual ~INormalMissionAllRecieveButtonObservable() = default;
  // Carries nothing, as the presenter receives from the list that it keeps.
  [[nodiscard]] virtual Stream<> OnClick() const = 0;
};

class INormalMissionChangePageButtonRenderer {
 public:
  virtual ~INormalMissionChangePageButtonRenderer() = default;
  // The text is a view into the caller's string, so an implementation that keeps it needs a copy.
  virtual void SetText(std::string_view text) = 0;
};

class INormalMissionChangePageButtonObservable {
 public:
  virtual ~INormalMissionChangePageButtonObservable() = default;
  // Carries nothing: the presenter knows the page and flips it.
  [[nodiscard]] virtual Stream<> OnClick() const = 0;
};

class NormalMission final : public Domain::Menu::HomeMenu::UseCase::INormalMissionRenderable, public Subscriber {
 public:
  // Holds references, so a copy names the same views, and they must outlive the presenter.
  struct Views {
    IMissionTabGroupRenderer& tabs;
    IMissionTabGroupObservable& tabEvents;
    IMissionScrollViewRenderer& list;
    IMissionScrollViewObservable& listEvents;
    IMissionInfoRenderer& info;
    IINormalMissionAllRecieveButtonRenderer& receiveAll;
    INormalMissionAllRecieveButtonObservable& receiveAllEvents;
    INormalMissionChangePageButtonRenderer& page;
    INormalMissionChangePageButtonObservable& pageEvents;
  };

  NormalMission(const Views& views, Domain::Menu::HomeMenu::Model::INormalMission& missions,
                Domain::Menu::HomeMenu::UseCase::ReceiveMissionReward& receive, const App::Time::IGameTime& time,
                Domain::Menu::HomeMenu::UseCase::IModalMissionDetailRenderable& detail,
                const Domain::AppLinker::UseCase::ICheckAppLinkerTransition& links,
                App::PopupTextSystem::IPopupTextSystem& popups);

  // With tabInitialize the daily tab is selected first, then the given list is shown; without it
  // the remembered kind stays as it is.
  void Show(const Domain::Menu::HomeMenu::Model::MissionList& missionList, bool tabInitialize) override;

 private:
  // Passes false because initializing the tabs reports a tap, and that tap calls this method
  // again: with true the two would call each other without end.
  void ShowCurrent() { Show(missions_.GetMissionList(missionPageType_, missionType_), false); }
  void OpenDetail(const Domain::Menu::HomeMenu::Model::Mission& mission);

  Views views_;
  Domain::Menu::HomeMenu::Model::INormalMission& missions_;
  Domain::Menu::HomeMenu::UseCase::ReceiveMissionReward& receive_;
  const App::Time::IGameTime& time_;
  Domain::Menu::HomeMenu::UseCase::IModalMissionDetailRenderable& detail_;
  const Domain::AppLinker::UseCase::ICheckAppLinkerTransition& links_;
  App::PopupTextSystem::IPopupTextSystem& popups_;
  // A copy of the list on screen, on which receive-all works.
  Domain::Menu::HomeMenu::Model::MissionList missionList_;
  // Follows the page type of each list shown, while missionType_ changes just by a tab tap.
  Domain::Menu::HomeMenu::Model::MissionPageType missionPageType_ = Domain::Menu::HomeMenu::Model::MissionPageType::NotReceived;
  Domain::Menu::HomeMenu::Model::MissionType missionType_ = Domain::Menu::HomeMenu::Model::MissionType::Daily;
};

}  // namespace Vorlan::Presentation::Home::Presenter
