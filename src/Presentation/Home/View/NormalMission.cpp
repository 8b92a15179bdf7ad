/*
 * Draws the normal-mission menu from the models it is given and turns taps into streams. A tapped
 * row emits its mission, which the scroll view passes on through its own stream, so that
 * subscribers never deal with single rows. Both lists are rebuilt from their template on each
 * SetUp.
 */
#include "Presentation/Home/View/NormalMission.h"

#include <algorithm>

#include "App/Context/Context.h"
#include "App/Extensions/DateTimeExtensions.h"
#include "Core/Format.h"

namespace Vorlan::Presentation::Home::View {

namespace Model = Domain::Menu::HomeMenu::Model;
using Model::MissionPageType;
using Model::MissionType;

VORLAN_COMPONENT(MissionTabGroup);
VORLAN_COMPONENT(MissionScrollItem);
VORLAN_COMPONENT(MissionScrollViewInitializer);
VORLAN_COMPONENT(MissionInfo);
VORLAN_COMPONENT(NormalMissionAllRecieveButton);
VORLAN_COMPONENT(NormalMissionChangePageButton);
VORLAN_COMPONENT(MissionRewardConfirmScrollItem);
VORLAN_COMPONENT(MissionRewardConfirmScrollViewInitializer);

void MissionTabGroup::Awake() {
  SetActiveBadge(false, false, false, false);
  // The tab's index is cast straight to the enum, so the tabs must stand in the order of
  // MissionType's values.
  tabGroup_->OnTapped().Subscribe(lifetime_, [this](int index) { clicked_.OnNext(static_cast<MissionType>(index)); });
}

void MissionTabGroup::SetActiveBadge(bool daily, bool weekly, bool main, bool achievement) {
  const bool shown[] = {daily, weekly, main, achievement};
  // Stops at the shorter of the two, so a scene with fewer badges than flags is never read past
  // its end.
  for (std::size_t i = 0; i < badges_.size() && i < std::size(shown); ++i) badges_[i].SetActive(shown[i]);
}

void MissionScrollItem::Start() {
  // Both buttons emit the same thing, so a subscriber has only the mission's own state to tell a
  // detail request from a receipt.
  detailButton_->OnClick().Subscribe(lifetime_, [this] { selected_.OnNext(mission_); });
  receiveButton_->OnClick().Subscribe(lifetime_, [this] { selected_.OnNext(mission_); });
}

void MissionScrollItem::Initialize(const Model::Mission& mission) {
  mission_ = mission;
  missionText_->SetText(mission.MissionText);
  for (std::size_t i = 0; i < rewards_.size(); ++i) {
    const bool exists = i < mission.Rewards.size();
    rewards_[i].Object().SetActive(exists);
    if (exists) rewards_[i].Initialize(mission.Rewards[i]);
  }
  // Checked before achievement, since a received mission shows as cleared with a full bar whatever
  // its progress says. The detail button, no longer tappable, serves as the "received" label.
  if (mission.IsReceived) {
    detailButton_->Object().SetActive(true);
    detailButton_->SetInteractable(false);
    receiveButton_->Object().SetActive(false);
    detailButtonText_->SetText("受取済");
    progressText_->SetText("クリア済み");
    progressSlider_->SetFillAmount(1);
    return;
  }
  // Exactly one of the two buttons is visible: receive once the mission is achieved, detail until
  // then.
  detailButton_->Object().SetActive(!mission.IsAchievement());
  detailButton_->SetInteractable(true);
  receiveButton_->Object().SetActive(mission.IsAchievement());
  detailButtonText_->SetText("詳細");
  progressText_->SetText(Format("{0}/{1}", mission.Progress, mission.Goal));
  // A goal of 0 has nothing to divide: the bar is full once the mission is achieved.
  const float fill = mission.Goal > 0
                         ? std::clamp(static_cast<float>(mission.Progress) / static_cast<float>(mission.Goal), 0.0F, 1.0F)
                         : (mission.IsAchievement() ? 1.0F : 0.0F);
  // Progress 3 of 4 gives 0.75; 5 of 4 is held at 1, though the text still reads 5/4.
  progressSlider_->SetFillAmount(fill);
}

void MissionScrollViewInitializer::SetUp(const std::vector<Model::Mission>& missions) {
  // Drops the subscriptions to the old rows before the rows themselves are destroyed.
  rows_.Clear();
  content_->DestroyChildren();
  for (const Model::Mission& mission : missions) {
    auto& row = row_->Instantiate<MissionScrollItem>(*content_);
    row.Initialize(mission);
    row.OnSelected().Subscribe(rows_, [this](const Model::Mission& tapped) { clicked_.OnNext(tapped); });
  }
}

void MissionInfo::SetInfo(DateTime now, const Model::MissionList& missionList) {
  const bool periodic = missionList.MissionType == MissionType::Daily || missionList.MissionType == MissionType::Weekly;
  countArea_->SetActive(periodic);
  periodArea_->SetActive(periodic);
  countText_->SetText(Format("{0}/{1}", missionList.ClearedNum, missionList.TotalNum));
  nothingText_->Object().SetActive(missionList.Missions.empty());
  // Written even while the label is hidden; the page type picks between "all achieved" and "none
  // received yet".
  nothingText_->SetText(Format(
      missionList.MissionPageType == MissionPageType::NotReceived ? "全ての{0}を達成しました" : "受取済みの{0}はありません",
      Model::GetText(missionList.MissionType)));
  // Guards the reads of ExpiredDate, which is dereferenced only in this branch.
  if (missionList.HasPeriod()) {
    periodText_->SetText(App::Extensions::GetRestTimeText(*missionList.ExpiredDate, now));
    periodText_->SetColor(App::Extensions::GetRestTimeColor(*missionList.ExpiredDate, now, Color::White()));
  } else {
    periodText_->SetText("なし");
    periodText_->SetColor(Color::White());
  }
}

void MissionRewardConfirmScrollItem::Initialize(const Domain::Item::Model::Reward& reward) {
  icon_->SetIcon(reward.Item);
  // A reward without an item keeps its amount and gets an empty name, so an amount of 5 reads
  // "×5".
  text_->SetText(Format("{0}×{1}", reward.Item ? reward.Item->Name() : std::string(), reward.Amount));
}

void MissionRewardConfirmScrollViewInitializer::SetUp(const std::vector<Domain::Item::Model::Reward>& rewards) {
  content_->DestroyChildren();
  for (const Domain::Item::Model::Reward& reward : rewards)
    row_->Instantiate<MissionRewardConfirmScrollItem>(*content_).Initialize(reward);
}

}  // namespace Vorlan::Presentation::Home::View
