/*
 * Runs the mission screen of a cycle event through two presenters: one draws a category's list and
 * answers its rows, the other handles the frame around it. They share the event model, which holds
 * the missions, the chosen category and which page is open. Claiming, for one mission or all, goes
 * through Receive, which updates the model, shows the rewards and hands over a callback that
 * redraws from the updated model. The missions must be stored on the model before Show, which
 * draws from them without requesting any.
 */
#include "Presentation/Menu/CycleEventMenu/Presenter/CycleEventMission.h"

#include "Presentation/Home/Presenter/MissionDetail.h"

namespace Vorlan::Presentation::Menu::CycleEventMenu::Presenter {

namespace Model = Domain::Menu::CycleEventMenu::Model;
using Domain::Common::Model::ModalAcquireRewardParameters;
using Model::EventMissionCategory;

namespace {

/// Tab 0 holds the daily missions, tab 1 the event's.
EventMissionCategory CategoryOfTab(int index) { return index == 0 ? EventMissionCategory::Daily : EventMissionCategory::Event; }

// A list that is absent counts as having nothing to receive, the same as an empty one.
bool AnyToReceive(const Model::EventMissionData::List& missions) {
  return missions && std::ranges::any_of(*missions, &Model::EventMission::CanReceive);
}

/// Receives missions of one category and shows what they brought; the list comes back on the page of missions to receive.
void Receive(Lifetime& lifetime, Model::ICycleEvent& event, Domain::Menu::CycleEventMenu::UseCase::ICycleEventService& service,
             Domain::Common::UseCase::IModalAcquireRewardRenderable& rewards, EventMissionCategory category,
             std::vector<int> missionIds, std::function<void()> reshow) {
  // The event and the reward modal are captured by reference, so both must outlive the request,
  // which is tied to the caller's lifetime.
  service.RequestCycleEventMissionReceive(
      lifetime, category, std::move(missionIds),
      [&event, &rewards, reshow = std::move(reshow)](const Model::EventMissionReceivedData& received) {
        // Updated before the modal is rendered, so that the list and badges drawn by reshow
        // already reflect the claim.
        event.EventMissionData.ReceivedUpdate(received.Missions);
        rewards.Render(std::make_shared<ModalAcquireRewardParameters>(received.ReceivedRewards, false, reshow));
      },
      {});
}

}  // namespace

void SetActiveBadges(ICycleEventMissionRenderer& view, const Model::EventMissionData& missions, bool isReceivedPage) {
  if (isReceivedPage) {
    view.SetActiveBadge(false, false);
    return;
  }
  // The order matches the tabs: the first flag is for the daily missions, the second for the
  // event's.
  view.SetActiveBadge(AnyToReceive(missions.EventDailyMissions), AnyToReceive(missions.EventMissions));
}

EventMissionList::EventMissionList(Model::ICycleEvent& event, ICycleEventMissionListRenderer& view,
                                   ICycleEventMissionListObservable& events, ICycleEventMissionRenderer& frame,
                                   Domain::Menu::CycleEventMenu::UseCase::ICycleEventService& service,
                                   Domain::Common::UseCase::IModalAcquireRewardRenderable& rewards,
                                   const App::Time::IGameTime& time,
                                   Domain::Menu::HomeMenu::UseCase::IModalMissionDetailRenderable& detail,
                                   const Domain::AppLinker::UseCase::ICheckAppLinkerTransition& links,
                                   App::PopupTextSystem::IPopupTextSystem& popups)
    : event_(event), view_(view), frame_(frame), service_(service), rewards_(rewards), time_(time) {
  events.OnReceiveButton().Subscribe(lifetime_, [this](const Model::EventMission& mission) {
    // Copied out, because the mission is a reference into the tap's data and the answer comes
    // later. The redraw is guarded by lifetime_, since the modal holds it and may call it when
    // this presenter is gone.
    const EventMissionCategory category = mission.MissionCategory;
    Receive(lifetime_, event_, service_, rewards_, category, {mission.MissionId}, lifetime_.Guard([this, category] {
      Show(category, false);
      SetActiveBadges(frame_, event_.EventMissionData, false);
    }));
  });
  // These three are not kept as members; the subscription holds references to them, so they must
  // live as long as this presenter.
  events.OnDetailButton().Subscribe(lifetime_, [&detail, &links, &popups](const Model::EventMission& mission) {
    // The detail modal takes its destination as a banner, so the mission's transition is wrapped
    // in one as an in-app link.
    Domain::Menu::HomeMenu::Model::Banner banner{
        .AppLinker = Domain::AppLinker::Model::AppLinker{Domain::AppLinker::Model::LinkType::InAppLink, mission.ToTransition}};
    std::vector<Domain::Item::Model::Reward> rewards;
    for (const Model::MissionReward& reward : mission.MissionRewards) rewards.push_back(reward.Reward);
    detail.Render(std::make_shared<Domain::Menu::HomeMenu::Model::ModalMissionDetailParameters>(
        Home::Presenter::MissionDetailOf(mission.MissionText, std::move(banner), std::move(rewards), links, popups)));
  });
}

void EventMissionList::Show(EventMissionCategory missionCategory, bool isReceived) {
  const Model::EventMissionData& data = event_.EventMissionData;
  const auto& missions = missionCategory == EventMissionCategory::Event ? data.EventMissions : data.EventDailyMissions;
  // The view gets a pointer into the event model's own list, or null when that category has none.
  // Replacing EventMissionData may leave the pointer stale, which is why Show is called again
  // after a claim.
  view_.Show(missionCategory, time_.Now(), missions ? &*missions : nullptr, isReceived);
}

CycleEventMission::CycleEventMission(Model::ICycleEvent& event, const Views& views,
                                     Domain::Menu::CycleEventMenu::UseCase::ICycleEventService& service,
                                     Domain::Home::UseCase::IHeaderRender& header,
                                     Domain::Common::UseCase::IModalAcquireRewardRenderable& rewards)
    : event_(event), views_(views), service_(service), header_(header), rewards_(rewards) {
  views_.frameEvents.OnTapTabGroup().Subscribe(lifetime_, [this](int index) {
    // Stored on the model because the page toggle and receive-all read the category from there.
    // The open page is kept: switching tabs on the received page shows the other category's
    // received missions.
    event_.MissionCategory = CategoryOfTab(index);
    views_.list.Show(event_.MissionCategory, event_.IsReceivedPage);
  });
  views_.frameEvents.OnClickReceivedButton().Subscribe(lifetime_, [this] {
    // Flipped first, as the button, the list and the badges below are all drawn from the new
    // value. Going from false to true also switches both badges off.
    event_.IsReceivedPage = !event_.IsReceivedPage;
    views_.frame.SetReceivedButtonView(event_.IsReceivedPage);
    views_.list.Show(event_.MissionCategory, event_.IsReceivedPage);
    SetActiveBadges(views_.frame, event_.EventMissionData, event_.IsReceivedPage);
  });
  views_.frameEvents.OnClickBackButton().Subscribe(lifetime_, [this] { Back(); });
  views_.listEvents.OnClickAllReceiveButton().Subscribe(lifetime_, [this] {
    // Fixed at the tap, so that the ids requested and the list shown afterwards belong to the same
    // category even if the tab changes before the answer arrives.
    const EventMissionCategory category = event_.MissionCategory;
    Receive(lifetime_, event_, service_, rewards_, category, event_.EventMissionData.GetIsAchievementMissionIds(category),
            lifetime_.Guard([this, category] {
              views_.list.Show(category, false);
              SetActiveBadges(views_.frame, event_.EventMissionData, false);
            }));
  });
}

// Opens on the daily missions still to be received, whatever tab and page were left open last
// time, and puts the model back in step with that.
void CycleEventMission::Show() {
  views_.frame.Show();
  views_.frame.SetReceivedButtonView(false);
  event_.IsReceivedPage = false;
  SetActiveBadges(views_.frame, event_.EventMissionData, false);
  views_.list.Show(EventMissionCategory::Daily, false);
  event_.MissionCategory = EventMissionCategory::Daily;
}

// Undoes what opening the missions did to the page beneath: the header returns, and the roulette's
// confirm state, hidden meanwhile, is restored from the model. The mission badge is worked out
// afresh, since claims may have emptied the lists.
void CycleEventMission::Back() {
  Hide();
  header_.Visible(true);
  views_.top.SetActiveEventMissionBadge(event_.EventMissionData.AnyIsAchievementMission());
  if (event_.IsConfirmMode()) {
    views_.roulette.ShowConfirm();
  } else {
    views_.roulette.HideConfirm();
  }
  // Missions may have brought points, so the roulette follows the player's data afresh.
  event_.UserEventData = service_.GetUserEventData(event_.EventId());
  // Both texts come after the new UserEventData is stored; set earlier, the points would still be
  // those from before the claims.
  views_.roulette.SetPointText(event_.UserEventData.GetEventPoint(event_.EventId()), event_.LocalNeedPoint());
  views_.roulette.SetRollableCountText(event_.LocalRollableCount());
}

}  // namespace Vorlan::Presentation::Menu::CycleEventMenu::Presenter
