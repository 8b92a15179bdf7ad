#include "Presentation/Menu/CycleEventMenu/View/CycleEventTop.h"

#include <cmath>

#include "App/Context/Context.h"
#include "App/Extensions/DateTimeExtensions.h"
#include "App/Extensions/NumericalExtensions.h"
#include "Core/Format.h"
#include "Core/Log.h"
#include "Engine/Storage/Preferences.h"

namespace Vorlan::Presentation::Menu::CycleEventMenu::View {

using Common::View::SpriteAddress;
using Domain::Quest::Model::QuestPtr;
namespace Model = Domain::Menu::CycleEventMenu::Model;

VORLAN_COMPONENT(CycleEventTop);
VORLAN_COMPONENT(EventQuestBanner);
VORLAN_COMPONENT(EventQuestList);
VORLAN_COMPONENT(BingoSquare);
VORLAN_COMPONENT(Bingo);
VORLAN_COMPONENT(Roulette);
VORLAN_COMPONENT(CycleEventMission);
VORLAN_COMPONENT(CycleEventMissionBanner);
VORLAN_COMPONENT(EventMissionList);

namespace {

constexpr const char* PeriodFormat = "yyyy/M/d HH:mm";

/// Event points and their price: thousands apart, at least one digit.
std::string PointText(std::uint64_t value) { return App::Extensions::ToStringComma(value); }

}  // namespace

void CycleEventTop::Show(DateTime questEndDate, DateTime eventEndDate, const std::string& bannerImageName,
                         bool isActiveMissionBadge) {
  Object().SetActive(true);
  questDurationText_->SetText("クエスト期間：" + questEndDate.ToString(PeriodFormat) + "まで");
  eventDurationText_->SetText("ルーレット期間：" + eventEndDate.ToString(PeriodFormat) + "まで");
  bannerImage_->Load(SpriteAddress::In(ImageFolder, bannerImageName));
  badge_->Initialize(isActiveMissionBadge, 0);
}

void EventQuestBanner::Start() {
  button_->OnClick().Subscribe(lifetime_, [this] {
    if (info_) selected_.OnNext(info_);
  });
  unlockAnimatorHelper_->InitializeStoppedEvent([this](const std::string&) {
    newIconObject_->SetActive(true);
    lockedObject_->SetActive(false);
  });
}

void EventQuestBanner::SetBannerInfo(const QuestPtr& info, const Model::UserQuestMissionData* missionData, bool isEndQuest) {
  info_ = info;
  questImage_->Load(SpriteAddress::In(QuestMenu::View::QuestImageFolder, info->ImageName));
  stageName_->SetText(info->Name);
  difficulty_->SetLevel(info->Level());
  recommendationPowerText_->SetText(Format("{0}", info->RecommendPower));
  costText_->SetText(Format("{0}", info->Cost));
  const auto& master = info->QuestMaster();
  autoBaseIconObject_->SetActive(master.IsAutoProperty() == 1);
  autoIconObject_->SetActive(info->IsValidAuto);
  skipBaseIconObject_->SetActive(master.IsSkipProperty() == 1);
  skipIconObject_->SetActive(info->QuestSkip.CanSkip());
  lockedObject_->SetActive(info->IsLock());
  finishedObject_->SetActive(isEndQuest);
  const std::array achieved{missionData && missionData->Condition1, missionData && missionData->Condition2,
                            missionData && missionData->Condition3};
  // Each mark has its lit and dark state, in mission order; marks past the third stay dark.
  for (std::size_t i = 0; i < conditions_.size(); ++i) conditions_[i].SetActive(i < achieved.size() && achieved[i]);
  newIconObject_->SetActive(!info->IsRegisteredUserQuests && !info->IsLock());
}

std::string EventQuestBanner::PreferencesKey() const {
  return info_ ? Format(PreferencesKeyFormat, EnumName(info_->QuestType()), info_->ChapterID, info_->ID) : std::string();
}

void EventQuestBanner::PlayUnlockAnimation() {
  auto& store = Engine::Preferences::Current();
  if (!info_ || info_->IsLock() || store.GetInt(PreferencesKey()) != 0) return;
  store.SetInt(PreferencesKey(), 1);
  store.Save();
  newIconObject_->SetActive(false);
  lockedObject_->SetActive(true);
  unlockAnimatorHelper_->SetAnimatorEnabled(true);
  unlockAnimatorHelper_->Play(AnimationUnlockName);
}

void EventQuestList::Show(const std::vector<QuestPtr>& infos,
                          const std::vector<Model::UserQuestMissionData>& userQuestMissionDatas, bool isEndQuest) {
  banners_.Clear();
  bannerParent_->DestroyChildren();
  for (const QuestPtr& quest : infos) {
    if (!quest) continue;
    const auto found =
        std::ranges::find(userQuestMissionDatas, quest->QuestMaster().QuestIdProperty(), &Model::UserQuestMissionData::QuestId);
    auto& banner = banner_->Instantiate<EventQuestBanner>(*bannerParent_);
    banner.SetBannerInfo(quest, found == userQuestMissionDatas.end() ? nullptr : &*found, isEndQuest);
    if (quest->IsNew() && !quest->IsLock()) banner.PlayUnlockAnimation();
    banner.OnSelectQuest().Subscribe(banners_, [this](const QuestPtr& tapped) { selected_.OnNext(tapped); });
  }
}

std::vector<EventQuestBanner*> EventQuestList::Banners() const {
  std::vector<EventQuestBanner*> banners;
  for (Engine::SceneObject* child : bannerParent_->Children()) {
    if (auto* banner = child->GetComponent<EventQuestBanner>()) banners.push_back(banner);
  }
  return banners;
}

void BingoSquare::Hit(bool isInitialize) {
  if (isHit_) return;
  isHit_ = true;
  hitObject_->SetActive(true);
  hitAnimator_->Play(isInitialize ? "Pass_ItemGetBand_Gotten" : "Pass_ItemGetBand_Get");
}

void BingoSquare::UnHit() {
  isHit_ = false;
  hitObject_->SetActive(false);
}

void Bingo::SetSheetId(int sheetNumber) {
  // A player with no sheet yet has none to name.
  sheetCountText_->SetText(sheetNumber > 0 ? Format("{0}周目", sheetNumber) : std::string());
}

void Bingo::SetSquares(const std::vector<Domain::Item::Model::Reward>& rewards, const Model::CompletedReward& completedReward) {
  for (std::size_t i = 0; i < squares_.size(); ++i) {
    squares_[i].SetSquareId(static_cast<int>(i) + 1);
    // A sheet with fewer rewards than squares leaves the rest bare.
    squares_[i].SetReward(i < rewards.size() ? rewards[i] : Domain::Item::Model::Reward{});
  }
  completeSquare_->SetReward(completedReward.Reward);
}

int Bingo::HitSquare(const std::vector<int>& squareIds, bool isInitialize) {
  for (const int id : squareIds) {
    for (BingoSquare& square : squares_) {
      if (square.SquareId() != id) continue;
      square.Hit(isInitialize);
      shownReward_.OnNext();
      break;
    }
  }
  return static_cast<int>(std::ranges::count_if(squares_, &BingoSquare::IsHit));
}

void Bingo::UnHitSquares() {
  for (BingoSquare& square : squares_) square.UnHit();
}

void Bingo::UpdateCompleted(int hitCount) { hitCountText_->SetText(Format("{0}", std::max(hitCount, 0))); }

void Bingo::ShowCompleted() {
  completeSquare_->Hit(false);
  completedAnimator_->Play("MarathonEvent_CompText");
  completedObject_->SetActive(true);
  shownComplete_.OnNext();
}

void Bingo::HideCompleted() {
  completeSquare_->UnHit();
  completedObject_->SetActive(false);
}

void Bingo::ShowBingoLine(const std::vector<Model::BingoLineData>& newBingoList) {
  for (const Model::BingoLineData& line : newBingoList) {
    if (line.LineTemplateNumber < 0 || static_cast<std::size_t>(line.LineTemplateNumber) >= lineTemplates_.size()) {
      Log::Error("A bingo line has no template {}.", line.LineTemplateNumber);
      continue;
    }
    Engine::SceneObject& drawn = lineTemplates_[line.LineTemplateNumber]->Instantiate(*rootRewards_);
    drawn.SetLocalPosition({line.Position.x, line.Position.y});
    lines_.emplace_back(&drawn);
    shownLine_.OnNext();
  }
}

void Bingo::HideBingoLine() {
  for (const auto& line : lines_) {
    if (auto* drawn = line.Get()) drawn->Destroy();
  }
  lines_.clear();
}

float Roulette::NowAngle() const {
  const float angle = std::fmod(rouletteBody_->LocalRotation(), 360.0F);
  return angle < 0 ? angle + 360.0F : angle;
}

void Roulette::SetPointText(std::uint64_t value, std::uint64_t needValue) {
  pointText_->SetText(PointText(value));
  rollPointText_->SetText(PointText(needValue));
}

void Roulette::SetRewards(const std::vector<Domain::Item::Model::Reward>& rewardItems) {
  for (std::size_t i = 0; i < rewards_.size(); ++i)
    rewards_[i].Initialize(i < rewardItems.size() ? rewardItems[i] : Domain::Item::Model::Reward{});
}

void Roulette::SetRollableCountText(int value) {
  rollCountText_->SetText(Format("{0}回まわす", value));
  rollButton_->SetInteractable(value > 0);
}

void Roulette::Rotate(float targetAngle) {
  rouletteBody_->SetLocalRotation(targetAngle);
  // The rewards ride the wheel but stay upright, so that they read at rest.
  for (Item::View::Reward& reward : rewards_) reward.Object().SetLocalRotation(-targetAngle);
}

void Roulette::SetActiveButton(bool isRolling) {
  rollButton_->Object().SetActive(!isRolling);
  skipButton_->Object().SetActive(isRolling);
}

void Roulette::SetConfirm(bool isConfirm) {
  confirmBand_->SetActive(isConfirm);
  confirmFrame_->SetActive(isConfirm);
  normalFrame_->SetActive(!isConfirm);
}

void CycleEventMission::Show() {
  Object().SetActive(true);
  tabGroup_->ChangeTabSelected(0);
}

void CycleEventMission::SetActiveBadge(bool isActiveEventDaily, bool isActiveEvent) {
  const std::array active{isActiveEventDaily, isActiveEvent};
  for (std::size_t i = 0; i < badges_.size() && i < active.size(); ++i) badges_[i].SetActive(active[i]);
}

void CycleEventMissionBanner::Start() {
  detailButton_->OnClick().Subscribe(lifetime_, [this] { detail_.OnNext(data_); });
  receiveButton_->OnClick().Subscribe(lifetime_, [this] { receive_.OnNext(data_); });
}

void CycleEventMissionBanner::Initialize(const Model::EventMission& mission) {
  data_ = mission;
  missionText_->SetText(mission.MissionText);
  for (std::size_t i = 0; i < rewards_.size(); ++i) {
    const bool exists = i < mission.MissionRewards.size();
    rewards_[i].Object().SetActive(exists);
    if (exists) rewards_[i].Initialize(mission.MissionRewards[i].Reward);
  }
  if (mission.IsReceived) {
    progressSlider_->SetFillAmount(1);
    progressCountText_->SetText("クリア済み");
    detailButton_->Object().SetActive(true);
    detailButton_->SetInteractable(false);
    detailButtonText_->SetText("受取済");
    receiveButton_->Object().SetActive(false);
    return;
  }
  // A goal of 0 has nothing to divide: the bar is full once the mission is achieved.
  const float fill = mission.Goal > 0
                         ? std::clamp(static_cast<float>(mission.Progress) / static_cast<float>(mission.Goal), 0.0F, 1.0F)
                         : (mission.IsAchievement() ? 1.0F : 0.0F);
  progressSlider_->SetFillAmount(fill);
  progressCountText_->SetText(Format("{0}/{1}", mission.Progress, mission.Goal));
  detailButton_->Object().SetActive(!mission.IsAchievement());
  detailButton_->SetInteractable(true);
  detailButtonText_->SetText("詳細");
  receiveButton_->Object().SetActive(mission.IsAchievement());
}

void EventMissionList::Show(Model::EventMissionCategory missionCategory, DateTime now,
                            const std::vector<Model::EventMission>* datas, bool isReceived) {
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
    const DateTime end = datas->front().EndDate;
    missionDurationText_->SetText(App::Extensions::GetRestTimeText(end, now));
    missionDurationText_->SetColor(App::Extensions::GetRestTimeColor(end, now, Color::White()));
  }
  const auto achieved = std::ranges::count_if(*datas, &Model::EventMission::IsAchievement);
  missionNumText_->SetText(Format("{0}/{1}", achieved, datas->size()));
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
  if (category == Model::EventMissionCategory::Daily) {
    completedText_->SetText(isReceived ? "受取済のデイリーミッションはありません" : "全てのデイリーミッションを達成しました");
  } else if (category == Model::EventMissionCategory::Event) {
    completedText_->SetText(isReceived ? "受取済のミッションはありません" : "全てのミッションを達成しました");
  }
}

}  // namespace Vorlan::Presentation::Menu::CycleEventMenu::View
