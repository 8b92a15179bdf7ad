/*
 * Turns taps in the mission menu into a list to show. The tabs and the page button change the two
 * fields that name the current list, then ShowCurrent fetches it and Show sets all views from it.
 * A finished receipt of rewards ends in ShowCurrent too, so Show is the one place where the list
 * is replaced.
 */
#include "Presentation/Home/Presenter/NormalMission.h"

#include <algorithm>

#include "Presentation/Home/Presenter/MissionDetail.h"

namespace Vorlan::Presentation::Home::Presenter {

namespace Model = Domain::Menu::HomeMenu::Model;
using Model::MissionPageType;
using Model::MissionType;

namespace {

// False for an empty list, which therefore gets neither a badge nor an enabled button.
bool AnyAchieved(const Model::MissionList& list) { return std::ranges::any_of(list.Missions, &Model::Mission::IsAchievement); }

}  // namespace

NormalMission::NormalMission(const Views& views, Model::INormalMission& missions,
                             Domain::Menu::HomeMenu::UseCase::ReceiveMissionReward& receive, const App::Time::IGameTime& time,
                             Domain::Menu::HomeMenu::UseCase::IModalMissionDetailRenderable& detail,
                             const Domain::AppLinker::UseCase::ICheckAppLinkerTransition& links,
                             App::PopupTextSystem::IPopupTextSystem& popups)
    : views_(views), missions_(missions), receive_(receive), time_(time), detail_(detail), links_(links), popups_(popups) {
  // The type is stored first, since ShowCurrent reads it to choose the list.
  views_.tabEvents.OnClick().Subscribe(lifetime_, [this](MissionType type) {
    missionType_ = type;
    ShowCurrent();
  });
  views_.pageEvents.OnClick().Subscribe(lifetime_, [this] {
    // Flips between the two pages and leaves the tab as it is.
    missionPageType_ =
        missionPageType_ == MissionPageType::NotReceived ? MissionPageType::Received : MissionPageType::NotReceived;
    views_.receiveAll.SetActive(missionPageType_ == MissionPageType::NotReceived);
    views_.page.SetText(Model::GetText(missionPageType_));
    ShowCurrent();
  });
  // The old list stays on screen until the rewards' modal closes; then the renewed lists show on the same tab and page.
  views_.listEvents.OnClick().Subscribe(lifetime_, [this](const Model::Mission& mission) {
    // Three cases: a received mission does nothing, an unachieved one opens its detail, and one
    // achieved but not received goes on to be received.
    if (mission.IsReceived) return;
    if (!mission.IsAchievement()) {
      OpenDetail(mission);
      return;
    }
    receive_.Do(mission, lifetime_.Guard([this] { ShowCurrent(); }));
  });
  views_.receiveAllEvents.OnClick().Subscribe(
      lifetime_, [this] { receive_.DoAll(missionList_, lifetime_.Guard([this] { ShowCurrent(); })); });
}

void NormalMission::Show(const Model::MissionList& missionList, bool tabInitialize) {
  // Copied first: the tab group's first tap below shows another list, and `missionList` may be one of the model's.
  Model::MissionList shown = missionList;
  // Set before the tabs are initialized: that reports a tap on the daily tab, which runs a nested
  // Show through ShowCurrent, and this field decides which page it fetches.
  missionPageType_ = shown.MissionPageType;
  if (tabInitialize) views_.tabs.Initialize();
  // Stored after the nested Show has stored its own list, so the list that the caller passed wins.
  missionList_ = std::move(shown);

  const bool notReceived = missionPageType_ == MissionPageType::NotReceived;
  // On the received page the left side is already false, so no list is fetched and all four badges
  // go off.
  const auto badge = [&](MissionType type) {
    return notReceived && AnyAchieved(missions_.GetMissionList(MissionPageType::NotReceived, type));
  };
  views_.tabs.SetActiveBadge(badge(MissionType::Daily), badge(MissionType::Weekly), badge(MissionType::Main),
                             badge(MissionType::Achievement));
  views_.receiveAll.SetActive(notReceived);
  views_.receiveAll.SetEnable(AnyAchieved(missionList_));
  views_.list.SetUp(missionList_.Missions);
  views_.info.SetInfo(time_.Now(), missionList_);
  views_.page.SetText(Model::GetText(missionPageType_));
}

void NormalMission::OpenDetail(const Model::Mission& mission) {
  Model::Banner banner{.ImageName = mission.ImageName};
  // Without a target the banner carries no link, and the move button then has nothing to follow.
  if (!mission.ToTransition.empty()) {
    banner.AppLinker = Domain::AppLinker::Model::AppLinker{Domain::AppLinker::Model::LinkType::InAppLink, mission.ToTransition};
  }
  detail_.Render(std::make_shared<Model::ModalMissionDetailParameters>(
      MissionDetailOf(mission.MissionText, std::move(banner), mission.Rewards, links_, popups_)));
}

}  // namespace Vorlan::Presentation::Home::Presenter
