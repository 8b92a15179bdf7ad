#pragma once

#include "App/PopupTextSystem/IPopupTextSystem.h"
#include "App/Time/IGameTime.h"
#include "Domain/AppLinker/UseCase/AppLinker.h"
#include "Domain/Common/UseCase/CommonModals.h"
#include "Domain/Home/UseCase/HomeShellPorts.h"
#include "Domain/Menu/CycleEventMenu/UseCase/CycleEventPorts.h"
#include "Domain/Menu/HomeMenu/UseCase/MissionPorts.h"
#include "Presentation/Menu/CycleEventMenu/Presenter/Interface/CycleEventViews.h"

/// The event's missions, over its page: the daily and the event list, each with its missions to receive or those received.
namespace Vorlan::Presentation::Menu::CycleEventMenu::Presenter {

/// Whether either list has a mission to receive; on the page of received missions neither badge shows.
void SetActiveBadges(ICycleEventMissionRenderer& view, const Domain::Menu::CycleEventMenu::Model::EventMissionData& missions,
                     bool isReceivedPage);

/// The list of one category, built again on every show.
class EventMissionList final : public Subscriber, public IEventMissionListRenderable {
 public:
  EventMissionList(Domain::Menu::CycleEventMenu::Model::ICycleEvent& event, ICycleEventMissionListRenderer& view,
                   ICycleEventMissionListObservable& events, ICycleEventMissionRenderer& frame,
                   Domain::Menu::CycleEventMenu::UseCase::ICycleEventService& service,
                   Domain::Common::UseCase::IModalAcquireRewardRenderable& rewards, const App::Time::IGameTime& time,
                   Domain::Menu::HomeMenu::UseCase::IModalMissionDetailRenderable& detail,
                   const Domain::AppLinker::UseCase::ICheckAppLinkerTransition& links,
                   App::PopupTextSystem::IPopupTextSystem& popups);

  void Show(Domain::Menu::CycleEventMenu::Model::EventMissionCategory missionCategory, bool isReceived) override;

 private:
  Domain::Menu::CycleEventMenu::Model::ICycleEvent& event_;
  ICycleEventMissionListRenderer& view_;
  ICycleEventMissionRenderer& frame_;
  Domain::Menu::CycleEventMenu::UseCase::ICycleEventService& service_;
  Domain::Common::UseCase::IModalAcquireRewardRenderable& rewards_;
  const App::Time::IGameTime& time_;
};

/// The frame: its tabs, the toggle between missions to receive and those received, receive-all and the way back to the page.
class CycleEventMission final : public Subscriber, public Domain::Menu::CycleEventMenu::UseCase::ICycleEventMissionRenderable {
 public:
  struct Views {
    ICycleEventMissionRenderer& frame;
    ICycleEventMissionObservable& frameEvents;
    IEventMissionListRenderable& list;
    ICycleEventMissionListObservable& listEvents;
    ICycleEventTopRenderer& top;
    IRouletteRenderer& roulette;
  };

  CycleEventMission(Domain::Menu::CycleEventMenu::Model::ICycleEvent& event, const Views& views,
                    Domain::Menu::CycleEventMenu::UseCase::ICycleEventService& service,
                    Domain::Home::UseCase::IHeaderRender& header,
                    Domain::Common::UseCase::IModalAcquireRewardRenderable& rewards);

  void Show() override;
  void Hide() override { views_.frame.Hide(); }

 private:
  void Back();

  Domain::Menu::CycleEventMenu::Model::ICycleEvent& event_;
  Views views_;
  Domain::Menu::CycleEventMenu::UseCase::ICycleEventService& service_;
  Domain::Home::UseCase::IHeaderRender& header_;
  Domain::Common::UseCase::IModalAcquireRewardRenderable& rewards_;
};

}  // namespace Vorlan::Presentation::Menu::CycleEventMenu::Presenter
