/*
 * Fills a quest's detail page from its model and turns taps into events that carry the quest.
 * QuestDetail sets the cost, map, buttons and boost area itself and hands the rest to StageDetail,
 * which fills the notes, missions, enemies and reward area. Rewards shows either a list of item
 * rows or one featured sub-skill, and clears the side it is about to fill. Prefetch can lay the
 * stage panel out while the page is hidden, so that a Show of the same quest soon after skips that
 * work. While an auto battle is on, UpdateShow keeps the two auto buttons in step with the clock.
 */
#include "Presentation/Menu/QuestMenu/View/QuestDetail.h"

#include <algorithm>
#include <set>

#include "App/Extensions/DateTimeExtensions.h"
#include "App/Extensions/NumericalExtensions.h"
#include "Core/Format.h"
#include "Core/FrameLoop.h"
#include "Core/Log.h"
#include "Domain/Menu/QuestMenu/UseCase/QuestRenderPorts.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Layout.h"

namespace Vorlan::Presentation::Menu::QuestMenu::View {

VORLAN_COMPONENT(QuestInformation);
VORLAN_COMPONENT(QuestReward);
VORLAN_COMPONENT(Rewards);
VORLAN_COMPONENT(StageDetail);
VORLAN_COMPONENT(QuestDetail);

using Common::View::SpriteAddress;
using Domain::Item::Model::ItemType;
using Domain::Menu::QuestMenu::UseCase::IQuestDetailRenderable;
using Domain::Quest::Model::QuestPtr;

namespace {

constexpr const char* ClassIconFolder = "Sprites/06_item/03_ClassIcon";
constexpr const char* MapFolder = "Sprites/Map";

/// A percentage as the player reads it: 12.5, 10, 0.05.
std::string Percent(float value) {
  // Two decimals are written even for whole values, so the loop that strips zeros stops at the
  // point at the latest: 100.00 becomes "100." and then "100", not "1".
  std::string text = fmt::format("{:.2f}", value);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text + "%";
}

}  // namespace

SpriteAddress MapSprite(const std::string& mapResource) {
  // Without a slash the whole resource is the sprite's name. For "a/b" the atlas is
  // Sprites/Map/a/b and the sprite is b.
  const auto slash = mapResource.rfind('/');
  const std::string name = slash == std::string::npos ? mapResource : mapResource.substr(slash + 1);
  return {.AtlasName = std::string(MapFolder) + "/" + mapResource, .SpriteName = name};
}

void QuestInformation::Show(const std::string& information) {
  Object().SetActive(true);
  informationText_->SetText(information);
  // The row may have shown recommended types before, so its icons go when it takes a plain text.
  content_->DestroyChildren();
}

void QuestInformation::Show(const std::vector<Domain::Quest::Model::QuestInformation::UnitClass>& unitClasses) {
  Object().SetActive(true);
  informationText_->SetText("編成推奨タイプ");
  content_->DestroyChildren();
  std::set<std::string> shown;
  for (const auto& unitClass : unitClasses) {
    // insert reports false for an image name already seen, so classes that share a picture give
    // one icon: A, B, A shows A and B, in the order first met.
    if (!shown.insert(unitClass.ImageName).second) continue;
    auto& icon = originalImage_->Instantiate(*content_).Require<Common::View::ContentImage>();
    icon.Object().SetActive(true);
    icon.Load(SpriteAddress::In(ClassIconFolder, unitClass.ImageName));
  }
}

void QuestInformation::ShowAll(const Engine::RefList<QuestInformation>& rows,
                               const Domain::Quest::Model::QuestInformation& information) {
  // Hiding the rows first keeps those past the new content from showing the last quest's notes.
  for (auto& row : rows) row.Object().SetActive(false);
  // With 3 rows and 2 texts, rows 0 and 1 take the texts and row 2 the types. With 3 texts or more
  // n is 3, and the types are left out.
  const std::size_t n = std::min(information.Texts.size(), rows.size());
  for (std::size_t i = 0; i < n; ++i) rows[i].Show(information.Texts[i]);
  if (!information.UnitClasses.empty() && n < rows.size()) rows[n].Show(information.UnitClasses);
}

bool QuestReward::ShowItem(const Domain::Item::Model::Reward& reward) {
  // Both forms of Initialize stop when this returns false, so a reward without an item hides its
  // icon and touches no label.
  icon_->Object().SetActive(reward.Item != nullptr);
  if (!reward.Item) return false;
  icon_->Initialize(reward.Item, reward.Amount);
  // The row writes the amount itself, in the boost's colour when it is raised.
  if (auto* amount = icon_->Object().FindIf([](Engine::SceneObject& o) { return o.Name() == "Amount"; }))
    amount->SetActive(false);
  return true;
}

void QuestReward::Initialize(const Domain::Quest::Model::QuestReward& reward, std::int64_t newAmount) {
  // A row without an item keeps the rest as its template has it.
  if (!ShowItem(reward.Reward)) return;
  const float percent = reward.Probability.Hundred();
  // A chance of zero hides the label. The test uses the TenThousand form of the chance, not the
  // float that is printed.
  percentageText_->Object().SetActive(reward.Probability.TenThousand() > 0);
  percentageText_->SetText(Percent(percent));
  // A unit's row goes without a number; the text is still set below, but on a hidden label.
  const bool isUnit = reward.Reward.Item && reward.Reward.Item->ItemType() == ItemType::Unit;
  amountText_->Object().SetActive(!isUnit);
  // A newAmount of 0 means that no boost applies, so the reward's own amount is written plain.
  // With an amount of 100 raised to 200, the row reads × 200 in the boost's colour.
  amountText_->SetText(newAmount < 1 ? Format("× {0}", reward.Reward.Amount) : Format("<color=#E2A016>× {0}</color>", newAmount));
  firstClearObject_->SetActive(reward.IsFirstClear);
  addtionalObject_->SetActive(reward.IsAdditional);
  baseRewardObject_->SetActive(reward.IsBaseReward);
  completeMissionObject_->SetActive(false);
}

void QuestReward::Initialize(const Domain::Quest::Model::QuestMissionReward& missionReward) {
  if (!ShowItem(missionReward.Reward)) return;
  // A mission reward has no chance to print, and of the four marks it carries only the one for
  // completed missions.
  percentageText_->Object().SetActive(false);
  const bool isUnit = missionReward.Reward.Item && missionReward.Reward.Item->ItemType() == ItemType::Unit;
  amountText_->Object().SetActive(!isUnit);
  amountText_->SetText(Format("× {0}", missionReward.Reward.Amount));
  firstClearObject_->SetActive(false);
  addtionalObject_->SetActive(false);
  baseRewardObject_->SetActive(false);
  completeMissionObject_->SetActive(true);
}

std::int64_t Rewards::BoostedAmount(const Domain::Quest::Model::QuestReward& reward, const Boosts& boosts) {
  const bool isUnitExp = reward.Reward.Item && reward.Reward.Item->ItemType() == ItemType::UnitExp;
  // The 0 returned here is the signal to Initialize to write the plain amount; it is not an amount
  // of nothing.
  if (!isUnitExp || !(boosts.isPassExpBoost || boosts.isExpBoost)) return 0;
  const std::int64_t amount = reward.Reward.Amount;
  // Each boost adds to the original amount, so the two do not compound. For an amount of 100 the
  // pass alone gives 200, and both together give 200 plus BoostRate times 100.
  return amount + (boosts.isPassExpBoost ? amount : 0) +
         (boosts.isExpBoost ? Domain::User::Model::ExpBoost::BoostRate * amount : 0);
}

void Rewards::Add(const Domain::Quest::Model::QuestReward& reward, std::int64_t newAmount) {
  // Rows are made one by one under rewardParent_, so the order of the Add calls in Show sets the
  // order of the list.
  auto& row = questRewardOriginalObject_->Instantiate<QuestReward>(*rewardParent_);
  row.Object().SetActive(true);
  row.Initialize(reward, newAmount);
}

void Rewards::Add(const Domain::Quest::Model::QuestMissionReward& reward) {
  auto& row = questRewardOriginalObject_->Instantiate<QuestReward>(*rewardParent_);
  row.Object().SetActive(true);
  row.Initialize(reward);
}

// Places the all-missions reward and the first-clear rewards by whether they are still to be
// earned: ahead of the regular rewards while they are, after them once they have been taken.
void Rewards::Show(const Domain::Quest::Model::Quest& quest, const Boosts& boosts) {
  Object().SetActive(true);
  itemsParentObject_->SetActive(true);
  subSkillsParentObject_->SetActive(false);
  // Only the item side is cleared here; the sub-skill side is hidden, and its own Show clears it
  // when it is next used.
  rewardParent_->DestroyChildren();
  const auto& complete = quest.QuestMissions.CompleteReward;
  const bool isAllMissionClear = quest.QuestMissions.IsCompleted;
  const bool hasComplete = complete.Reward.Item != nullptr;
  const auto addFiltered = [this, &boosts](const std::vector<Domain::Quest::Model::QuestReward>& rewards) {
    for (const auto& reward : rewards) {
      const bool isBox = reward.Reward.Item && reward.Reward.Item->ItemType() == ItemType::SubSkillBox;
      // Sub-skill boxes are kept out of the item list, and additional rewards appear only while
      // the pass grants them. Base rewards and the all-missions reward do not go through this
      // filter.
      if (isBox || (reward.IsAdditional && !boosts.isPassReward)) continue;
      Add(reward, 0);
    }
  };
  if (hasComplete && !isAllMissionClear) Add(complete);
  // For a quest neither cleared nor fully completed, the list runs: all-missions reward, first
  // rewards, regular rewards, base rewards. When both are done it runs: regular, base,
  // all-missions, first.
  if (!quest.IsCleared) addFiltered(quest.FirstRewards);
  addFiltered(quest.Rewards);
  // Only base rewards take a boosted amount; addFiltered passes 0, which keeps the amounts of the
  // others.
  for (const auto& reward : quest.BaseRewards) Add(reward, BoostedAmount(reward, boosts));
  if (hasComplete && isAllMissionClear) Add(complete);
  if (quest.IsCleared) addFiltered(quest.FirstRewards);
}

void Rewards::Show(const std::optional<Domain::Quest::Model::GadgetSubSkillReward>& featureSubSkill) {
  Object().SetActive(true);
  subSkillsParentObject_->SetActive(true);
  itemsParentObject_->SetActive(false);
  subSkillParent_->DestroyChildren();
  // The note and the cell exclude each other: with no featured sub-skill the note shows and the
  // method ends with the parent empty.
  noSubSkillTextObject_->SetActive(!featureSubSkill);
  if (!featureSubSkill) return;
  const auto& subSkill = featureSubSkill->SubSkill;
  const auto rank = static_cast<std::size_t>(subSkill.Rank);
  // Ranks count from 1 and the list from 0, so rank 1 takes cell 0. A rank outside the list is
  // logged and leaves the area blank, without the note.
  if (rank < 1 || rank > subSkillItems_.size()) return Log::Error("Invalid rank: {}", subSkill.Rank);
  auto& cell = subSkillItems_[rank - 1]->Instantiate<Gadget::View::SubSkillItem>(*subSkillParent_);
  cell.Object().SetActive(true);
  // The cell is given its own shared copy, so it does not depend on how long the caller keeps the
  // quest's data.
  cell.SetSubSkill(std::make_shared<Domain::Gadget::Model::GadgetSubSkill>(subSkill));
}

void StageDetail::Awake() {
  switchButton_->OnClick().Subscribe(lifetime_, [this] { ChangeReward(); });
}

void StageDetail::ShowRewardList() {
  // Each aid counts as off while its pointer is null, that is, before Construct has run. quest_ is
  // dereferenced unchecked, so callers must have set it.
  rewards_->Show(*quest_, {.isPassReward = passes_ && passes_->IsPassReward(),
                           .isPassExpBoost = passes_ && passes_->IsExpBoost(),
                           .isExpBoost = expBoost_ && expBoost_->IsBoostOn()});
}

void StageDetail::ChangeReward() {
  if (!quest_) return;
  // The old state is kept because the flag flips before the choice is made. From the list the
  // sub-skill comes next, but only if the quest has sub-skill groups; otherwise the list is drawn
  // again.
  const bool wasSubSkill = isViewSubSkillReward_;
  isViewSubSkillReward_ = !isViewSubSkillReward_;
  if (!wasSubSkill && !quest_->SubSkillGroups.SubSkillGroups.empty()) {
    rewards_->Show(quest_->SubSkillGroups.FeatureSubSkill);
  } else {
    ShowRewardList();
  }
}

void StageDetail::ShowRank(const Domain::Quest::Model::Quest& quest) {
  const auto& lap = quest.AutoQuestLapRankGroup;
  // A rank without a picture is left out rather than shown wrong.
  const bool isShown = quest.QuestMaster().IsAutoProperty() >= 1 && lap.RecordTime >= 1 && lap.Rank >= 1 &&
                       lap.Rank <= static_cast<int>(rankSprites_->size());
  // The picture is hidden unless the quest allows auto play, a lap time is recorded and the rank
  // has a sprite. With 5 sprites, ranks 1 to 5 show and take sprites 0 to 4.
  rankImage_->Object().SetActive(isShown);
  if (isShown) rankImage_->SetSprite((*rankSprites_)[static_cast<std::size_t>(lap.Rank) - 1]);
}

void StageDetail::Show(const QuestPtr& quest) {
  // Set before the reward area is filled, since ShowRewardList reads quest_ and not the argument.
  quest_ = quest;
  questNameText_->SetText(quest->QuestFullName());
  questLevel_->SetLevel(quest->Level());
  limitBox_->SetActive(quest->HasEndDateTime());
  if (quest->HasEndDateTime() && gameTime_) {
    limitText_->SetText(App::Extensions::GetRestTimeText(quest->EndDateTime, gameTime_->Now()));
  }
  ShowRank(*quest);
  bestTimeText_->SetText(quest->BestTimeSecondText());
  recommendTotalPowerText_->SetText(Format("{0}", quest->RecommendPower));
  bestTimeDetailButton_->Object().SetActive(quest->QuestMaster().IsAutoProperty() > 0);
  QuestMission::ShowAll(questMissions_, quest->QuestMissions.Missions);
  // Each Show starts again from the sub-skill side when the quest has sub-skill groups, whichever
  // side the player had left open.
  isViewSubSkillReward_ = !quest->SubSkillGroups.SubSkillGroups.empty();
  if (isViewSubSkillReward_) {
    rewards_->Show(quest->SubSkillGroups.FeatureSubSkill);
  } else {
    ShowRewardList();
  }
  // A quest without sub-skill groups has nothing to switch to, so the button goes with the flag
  // set above.
  switchButton_->Object().SetActive(isViewSubSkillReward_);
  subSkillDetailButton_->Object().SetActive(!quest->SubSkillGroups.SubSkillGroups.empty());
  QuestInformation::ShowAll(questInformations_, quest->QuestInformation);
  UpdateQuestCount(*quest);
  // The panel is reused from quest to quest, so the last quest's enemies are removed before new
  // icons are made.
  enemyIconParent_->DestroyChildren();
  for (const auto& enemy : quest->Enemies) {
    auto& icon = enemyIconObject_->Instantiate<Unit::View::EnemyIcon>(*enemyIconParent_);
    icon.Object().SetActive(true);
    icon.SetEnemy(enemy);
  }
}

void StageDetail::UpdateQuestCount(const Domain::Quest::Model::Quest& quest) {
  // The pass counter takes the place of the ordinary one when an added quest applies. At most one
  // of the two shows, and a quest without a limit shows neither.
  const bool isPass = quest.HasLimitCount() && quest.AddQuestEffectModel.IsAddQuest;
  challengeCountObject_->SetActive(quest.HasLimitCount() && !isPass);
  passChallengeCountObject_->SetActive(isPass);
  if (!quest.HasLimitCount()) return;
  (isPass ? passChallengeCountText_ : challengeCountText_)->SetText(Format("{0}", quest.LimitCount));
  (isPass ? passChallengeCountMaxText_ : challengeCountMaxText_)->SetText(Format("{0}", quest.LimitCountMax));
}

void QuestDetail::Awake() {
  autoButton_->OnClick().Subscribe(lifetime_, [this] {
    if (!quest_) return;
    if (quest_->QuestMissions.IsCompleted) return autoClicked_.OnNext(quest_);
    // A refused tap still raises an event, with the page's own object, so that a subscriber can
    // tell the player why. The skip button below works in the same way.
    canNotAuto_.OnNext(&Object());
  });
  skipButton_->OnClick().Subscribe(lifetime_, [this] {
    if (!quest_) return;
    if (quest_->QuestSkip.CanSkip()) return skipped_.OnNext(quest_);
    canNotSkip_.OnNext(&Object());
  });
  // Cancel and finish raise the same event; a subscriber can't tell from it which button was
  // pressed.
  for (Engine::Button* button : {autoCancelbutton_.Get(), autoFinishbutton_.Get()}) {
    button->OnClick().Subscribe(lifetime_, [this] {
      if (quest_) autoCancelled_.OnNext(quest_);
    });
  }
}

void QuestDetail::Show(const QuestPtr& quest) {
  quest_ = quest;
  // Drops the prefetch steps still to come, as the page is about to show in full.
  readying_.Clear();
  // exchange empties laidOut_ whatever the outcome, so a prepared layout serves one Show at most.
  // A second Show of the same quest, or one past laidOutUntil_, fills the panel again with current
  // data.
  const bool isLaidOut = std::exchange(laidOut_, nullptr) == quest && Loop().FrameCount() <= laidOutUntil_;
  Object().SetActive(true);
  if (!isLaidOut) stageDetail_->Show(quest);
  costText_->SetText(Format("{0}", quest->Cost));
  mapImage_->Load(MapSprite(quest->MapResource));
  const auto& master = quest->QuestMaster();
  autoButton_->Object().SetActive(master.IsAutoProperty() > 0);
  // The button stays tappable under this object; Awake sorts the tap into autoClicked_ or
  // canNotAuto_ by the same condition.
  autoButtonDisableObj_->SetActive(!quest->QuestMissions.IsCompleted);
  skipButton_->Object().SetActive(master.IsSkipProperty() > 0);
  skipBtnDisableObj_->SetActive(!quest->QuestSkip.CanSkip());

  isUpdateAutoDrivingArea_ = autoQuestBattle_ && autoQuestBattle_->IsAuto.Value() != 0;
  autoDrivingAreaObj_->SetActive(isUpdateAutoDrivingArea_);
  if (isUpdateAutoDrivingArea_) {
    // None matches neither button, so UpdateShow can't take its early return for an unchanged type
    // and sets both buttons at once.
    beforeAutoDrivingBtnType_ = AutoDrivingBtnType::None;
    UpdateShow();
  }

  if (expBoost_ && expBoost_->IsBoostOn()) {
    expBoostButton_->SetInteractable(false);
    expBoostImage_->SetColor(ExpBoostColor);
    expBoostBaseObj_->SetActive(false);
    expBoostBtnDisableObj_->SetActive(false);
    expBoostingText_->Object().SetActive(true);
    expBoostingText_->SetText(Format(ExpBoostFormat, expBoost_->GetBoostCount()));
  } else {
    // With no boost running, the button can be pressed only if one is available; otherwise it is
    // covered by its disabled look.
    const bool isAvailable = expBoost_ && expBoost_->IsBoostAvailable();
    expBoostButton_->SetInteractable(isAvailable);
    expBoostImage_->SetColor(Color::White());
    expBoostBaseObj_->SetActive(isAvailable);
    expBoostBtnDisableObj_->SetActive(!isAvailable);
    expBoostingText_->Object().SetActive(false);
  }

  // One marker serves the page for its whole life and is renamed for each quest, for example to
  // end in _Chapter3_Quest12.
  if (!tutorialObject_) tutorialObject_ = &Engine::SceneObject::Create("TutorialMarker", Object());
  tutorialObject_->SetName(Format("{0}_Chapter{1}_Quest{2}", EnumName(master.QuestTypeProperty()), master.ChapterIdProperty(),
                                  master.QuestIdProperty()));
  // The page may show in the middle of a frame, once it has been readied over frames: what looks for its parts in the same
  // frame, such as a lesson that points at one, finds them where they show, not where the page last left them.
  Engine::Layout::Rebuild(Object());
}

// The enemies' faces and marks and the rewards' icons would otherwise be made in the frame that opens the detail; the faces,
// which come later, are made as they come. Laying the page out and beginning all of its pixels took longer than a frame may,
// the quest's name and the rows of a new size of letters most of it: each row of the stage's panel is begun in a frame of its
// own, after the one that lays the page out, and the panels themselves in the last.
void QuestDetail::Prefetch(const QuestPtr& quest) {
  // An active page is left alone, since filling the panel would change the quest under the
  // player's eyes.
  if (Object().ActiveSelf() || !quest) return;
  readying_.Clear();
  stageDetail_->Show(quest);
  Engine::Layout::Rebuild(Object());
  // Only the panel is filled here. quest_ stays as it was until Show, so events from the page
  // still carry the earlier quest.
  laidOut_ = quest;
  laidOutUntil_ = Loop().FrameCount() + IQuestDetailRenderable::ReadyFrames;
  constexpr int LastFrame = IQuestDetailRenderable::ReadyFrames - 1;
  int frame = 0;
  for (Engine::SceneObject* row : stageDetail_->Object().Children()) {
    // One row a frame, starting with the next one; rows past the budget share LastFrame. If
    // ReadyFrames were 5, LastFrame would be 4, and six rows would go to frames 1, 2, 3, 4, 4, 4.
    frame = std::min(frame + 1, LastFrame);
    Loop().After(frame).Subscribe(readying_, [row] { Engine::PrefetchSubtree(*row); });
  }
  Loop().After(LastFrame).Subscribe(readying_, [this] {
    for (Engine::SceneObject* panel : Object().Children()) {
      // The marker is there to be found by name and is left out of the drawing work.
      if (panel != tutorialObject_) Engine::PrefetchSubtree(*panel);
    }
  });
}

void QuestDetail::UpdateShow() {
  if (!isUpdateAutoDrivingArea_ || !gameTime_) return;
  // The battle can end while the page is open. The area is then hidden once and the flag cleared,
  // so later frames leave at the first test until Show raises it again.
  if (!autoQuestBattle_ || autoQuestBattle_->IsAuto.Value() == 0) {
    autoDrivingAreaObj_->SetActive(false);
    isUpdateAutoDrivingArea_ = false;
    return;
  }
  // A time above zero offers cancel; zero or less offers finish.
  const bool isRunning = autoQuestBattle_->GetTime(gameTime_->Now()) > TimeSpan();
  const AutoDrivingBtnType type = isRunning ? AutoDrivingBtnType::Cancel : AutoDrivingBtnType::Finish;
  // This runs every frame, so the buttons are touched only when the type changes.
  if (type == beforeAutoDrivingBtnType_) return;
  autoCancelbutton_->Object().SetActive(type == AutoDrivingBtnType::Cancel);
  autoFinishbutton_->Object().SetActive(type == AutoDrivingBtnType::Finish);
  beforeAutoDrivingBtnType_ = type;
}

}  // namespace Vorlan::Presentation::Menu::QuestMenu::View
