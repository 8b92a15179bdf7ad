/*
 * Draws the event's top page, its quest banners and the bingo sheet. EventQuestList rebuilds its
 * banners on each Show, hands each one the store in which it notes that its unlock animation has
 * played, and forwards taps. Bingo keeps which squares are hit and which lines are drawn until it
 * is told to clear them, and sends a signal as it shows a hit, a line or a full sheet, so that
 * others can react in time with the picture.
 */
#include "Presentation/Menu/CycleEventMenu/View/CycleEventTop.h"

#include <cmath>

#include "App/Context/Context.h"
#include "App/Extensions/DateTimeExtensions.h"
#include "App/Extensions/NumericalExtensions.h"
#include "Core/Format.h"
#include "Core/Log.h"
#include "Engine/Storage/Preferences.h"

namespace Vorlan::Presentation::Menu::CycleEventMenu::View {

VORLAN_COMPONENT(CycleEventTop);
VORLAN_COMPONENT(EventQuestBanner);
VORLAN_COMPONENT(EventQuestList);
VORLAN_COMPONENT(BingoSquare);
VORLAN_COMPONENT(Bingo);

using Common::View::SpriteAddress;

using Domain::Quest::Model::QuestPtr;

namespace Model = Domain::Menu::CycleEventMenu::Model;

namespace {

constexpr const char* PeriodFormat = "yyyy/M/d HH:mm";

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
    // A banner that has not been given its quest yet ignores taps.
    if (info_) selected_.OnNext(info_);
  });
  // When the unlock animation stops, the lock gives way to the new mark, undoing what
  // PlayUnlockAnimation set up.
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
  skipIconObject_->SetActive(info->QuestSkip.IsValidCondition());
  lockedObject_->SetActive(info->IsLock());
  finishedObject_->SetActive(isEndQuest);
  // Without mission data all three count as not achieved.
  const std::array achieved{missionData && missionData->Condition1, missionData && missionData->Condition2,
                            missionData && missionData->Condition3};
  // Each mark has its lit and dark state, in mission order; marks past the third stay dark.
  for (std::size_t i = 0; i < conditions_.size(); ++i) conditions_[i].SetActive(i < achieved.size() && achieved[i]);
  // A locked quest never carries the new mark, even if the player has no record of it.
  newIconObject_->SetActive(!info->IsRegisteredUserQuests && !info->IsLock());
}

std::string EventQuestBanner::PreferencesKey() const {
  // Type, chapter and id together give each quest its own flag in the store.
  return info_ ? Format(PreferencesKeyFormat, EnumName(info_->QuestType()), info_->ChapterID, info_->ID) : std::string();
}

void EventQuestBanner::PlayUnlockAnimation() {
  // The null check has to come first, as the other two conditions read the quest. A stored value
  // other than 0 means the animation has played.
  if (!info_ || info_->IsLock() || store_->GetInt(PreferencesKey()) != 0) return;
  // Saved before the animation starts, so leaving the page halfway does not play it again.
  store_->SetInt(PreferencesKey(), 1);
  store_->Save();
  newIconObject_->SetActive(false);
  // The quest is already unlocked; the lock is put back only for the animation to open it.
  lockedObject_->SetActive(true);
  unlockAnimatorHelper_->SetAnimatorEnabled(true);
  unlockAnimatorHelper_->Play(AnimationUnlockName);
}

void EventQuestList::Show(const std::vector<QuestPtr>& infos,
                          const std::vector<Model::UserQuestMissionData>& userQuestMissionDatas, bool isEndQuest) {
  // Drops the subscriptions to the old banners before those are destroyed.
  banners_.Clear();
  bannerParent_->DestroyChildren();
  for (const QuestPtr& quest : infos) {
    if (!quest) continue;
    const auto found =
        std::ranges::find(userQuestMissionDatas, quest->QuestMaster().QuestIdProperty(), &Model::UserQuestMissionData::QuestId);
    auto& banner = banner_->Instantiate<EventQuestBanner>(*bannerParent_);
    // Has to come before PlayUnlockAnimation, which reads the store.
    banner.Construct(*store_);
    // The pointer leads into the caller's list; the banner reads it during this call and does not
    // keep it.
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
  // A square already hit does not play its animation again.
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
    // Ids start at 1 to match the squares a roll names; 0 is left for the free centre in the line
    // table.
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
      // Sent for each id that has a square, even one hit before; an id without a square is passed
      // over.
      shownReward_.OnNext();
      break;
    }
  }
  // Counts every square hit so far, not just the new ones: after 1 and 2, a call with 2 and 5
  // answers 3.
  return static_cast<int>(std::ranges::count_if(squares_, &BingoSquare::IsHit));
}

void Bingo::UnHitSquares() {
  for (BingoSquare& square : squares_) square.UnHit();
}

// A count below 0 is shown as 0.
void Bingo::UpdateCompleted(int hitCount) { hitCountText_->SetText(Format("{0}", std::max(hitCount, 0))); }

void Bingo::ShowCompleted() {
  // UnHitSquares goes over squares_ alone, so HideCompleted has to reset this square itself.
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
    // The number is checked before it is used as an index; a line without a template is logged and
    // left out, and the others are still drawn.
    if (line.LineTemplateNumber < 0 || static_cast<std::size_t>(line.LineTemplateNumber) >= lineTemplates_.size()) {
      Log::Error("A bingo line has no template {}.", line.LineTemplateNumber);
      continue;
    }
    Engine::SceneObject& drawn = lineTemplates_[line.LineTemplateNumber]->Instantiate(*rootRewards_);
    drawn.SetLocalPosition({line.Position.x, line.Position.y});
    // Remembered so that HideBingoLine can remove it.
    lines_.emplace_back(&drawn);
    shownLine_.OnNext();
  }
}

void Bingo::HideBingoLine() {
  for (const auto& line : lines_) {
    // A line whose object is already gone is skipped.
    if (auto* drawn = line.Get()) drawn->Destroy();
  }
  lines_.clear();
}

}  // namespace Vorlan::Presentation::Menu::CycleEventMenu::View
