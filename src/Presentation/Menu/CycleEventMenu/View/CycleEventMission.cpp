/*
 * Fills the mission page from plain mission data. EventMissionList rebuilds its rows on every
 * Show, keeping only the received or only the unreceived missions, and each
 * CycleEventMissionBanner draws one mission and sends it back when a button is tapped. The list
 * passes those taps on through its own streams, so listeners stay subscribed while rows come and
 * go.
 */
#include "Presentation/Menu/CycleEventMenu/View/CycleEventMission.h"

#include <cmath>

#include "App/Context/Context.h"
#include "App/Extensions/DateTimeExtensions.h"
#include "App/Extensions/NumericalExtensions.h"
#include "Core/Format.h"
#include "Core/Log.h"
#include "Engine/Storage/Preferences.h"

namespace Vorlan::Presentation::Menu::CycleEventMenu::View {

VORLAN_COMPONENT(CycleEventMission);
VORLAN_COMPONENT(CycleEventMissionBanner);
VORLAN_COMPONENT(EventMissionList);

namespace Model = Domain::Menu::CycleEventMenu::Model;

void CycleEventMission::Show() {
  Object().SetActive(true);
  tabGroup_->ChangeTabSelected(0);
}

void CycleEventMission::SetActiveBadge(bool isActiveEventDaily, bool isActiveEvent) {
  const std::array active{isActiveEventDaily, isActiveEvent};
  // Stops at the shorter of the two, so a layout with fewer badges than flags is accepted.
  for (std::size_t i = 0; i < badges_.size() && i < active.size(); ++i) badges_[i].SetActive(active[i]);
}

void CycleEventMissionBanner::Start() {
  // The mission is read at the tap, so a later Initialize needs no new subscription.
  detailButton_->OnClick().Subscribe(lifetime_, [this] { detail_.OnNext(data_); });
  receiveButton_->OnClick().Subscribe(lifetime_, [this] { receive_.OnNext(data_); });
}

void CycleEventMissionBanner::Initialize(const Model::EventMission& mission) {
  data_ = mission;
  missionText_->SetText(mission.MissionText);
  // The row has a fixed set of reward slots: spare ones are hidden, and rewards beyond the last
  // slot are not shown.
  for (std::size_t i = 0; i < rewards_.size(); ++i) {
    const bool exists = i < mission.MissionRewards.size();
    rewards_[i].Object().SetActive(exists);
    if (exists) rewards_[i].Initialize(mission.MissionRewards[i].Reward);
  }
  if (mission.IsReceived) {
    progressSlider_->SetFillAmount(1);
    progressCountText_->SetText("クリア済み");
    detailButton_->Object().SetActive(true);
    // On a received mission the detail button serves as a plain label, so it is shown but cannot
    // be pressed.
    detailButton_->SetInteractable(false);
    detailButtonText_->SetText("受取済");
    receiveButton_->Object().SetActive(false);
    return;
  }
  // A goal of 0 has nothing to divide: the bar is full once the mission is achieved.
  const float fill = mission.Goal > 0
                         ? std::clamp(static_cast<float>(mission.Progress) / static_cast<float>(mission.Goal), 0.0F, 1.0F)
                         : (mission.IsAchievement() ? 1.0F : 0.0F);
  // Progress 3 of 4 fills 0.75. Progress 7 of 4 stays at 1, while the text below still reads 7/4.
  progressSlider_->SetFillAmount(fill);
  progressCountText_->SetText(Format("{0}/{1}", mission.Progress, mission.Goal));
  detailButton_->Object().SetActive(!mission.IsAchievement());
  detailButton_->SetInteractable(true);
  detailButtonText_->SetText("詳細");
  receiveButton_->Object().SetActive(mission.IsAchievement());
}

void EventMissionList::Show(Model::EventMissionCategory missionCategory, DateTime now,
                            const std::vector<Model::EventMission>* datas, bool isReceived) {
  // Ends the subscriptions to the old rows before the rows themselves are destroyed.
  rows_.Clear();
  rootContent_->DestroyChildren();
  allReceiveButton_->Object().SetActive(!isReceived);
  missionDurationText_->SetText("");
  missionDurationText_->SetColor(Color::White());
  if (!datas) {
    missionNumText_->SetText("0/0");
    allReceiveButton_->SetInteractable(false);
    SetActiveCompletedText(true, isReceived, missionCategory);
    return;
  }
  if (!datas->empty()) {
    // The time left is taken from the first mission alone and stands for the whole list.
    const DateTime end = datas->front().EndDate;
    missionDurationText_->SetText(App::Extensions::GetRestTimeText(end, now));
    missionDurationText_->SetColor(App::Extensions::GetRestTimeColor(end, now, Color::White()));
  }
  // Counts over all missions, whichever list is shown: five missions with two achieved read 2/5 on
  // both, unless the list turns out empty and the text becomes 0/0.
  const auto achieved = std::ranges::count_if(*datas, &Model::EventMission::IsAchievement);
  missionNumText_->SetText(Format("{0}/{1}", achieved, datas->size()));
  // One receivable mission is enough to enable the button, but never on the received list, where
  // it is hidden as well.
  allReceiveButton_->SetInteractable(!isReceived && std::ranges::any_of(*datas, &Model::EventMission::CanReceive));
  const auto isListed = [isReceived](const Model::EventMission& mission) { return mission.IsReceived == isReceived; };
  const bool isEmpty = std::ranges::none_of(*datas, isListed);
  SetActiveCompletedText(isEmpty, isReceived, missionCategory);
  if (isEmpty) {
    missionNumText_->SetText("0/0");
    allReceiveButton_->SetInteractable(false);
    return;
  }
  for (const Model::EventMission& mission : *datas) {
    if (!isListed(mission)) continue;
    auto& row = row_->Instantiate<CycleEventMissionBanner>(*rootContent_);
    row.Initialize(mission);
    row.OnDetail().Subscribe(rows_, [this](const Model::EventMission& tapped) { detail_.OnNext(tapped); });
    row.OnReceive().Subscribe(rows_, [this](const Model::EventMission& tapped) { receive_.OnNext(tapped); });
  }
}

void EventMissionList::SetActiveCompletedText(bool isActive, bool isReceived, Model::EventMissionCategory category) {
  completedText_->Object().SetActive(isActive);
  // The text is set even while hidden; a category other than these two keeps the former text.
  if (category == Model::EventMissionCategory::Daily) {
    completedText_->SetText(isReceived ? "受取済のデイリーミッションはありません" : "全てのデイリーミッションを達成しました");
  } else if (category == Model::EventMissionCategory::Event) {
    completedText_->SetText(isReceived ? "受取済のミッションはありません" : "全てのミッションを達成しました");
  }
}

}  // namespace Vorlan::Presentation::Menu::CycleEventMenu::View
