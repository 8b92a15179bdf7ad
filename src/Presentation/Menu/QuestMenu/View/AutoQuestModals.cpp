/*
 * Fills the modals for setting up, cancelling and timing an auto quest and for skipping a quest,
 * and turns their buttons into events. Construct hands over the services and must run before
 * OnInitialize, which reads them. The setting and skip modals work alike: a first maximum is
 * lowered by LapLimits, and each button then passes a requested count through one update method
 * that clamps it and rewrites the texts. The cancel modal instead recomputes its figures from the
 * clock on each late update, and the time detail is filled once.
 */
#include "Presentation/Menu/QuestMenu/View/AutoQuestModals.h"

#include <algorithm>
#include <limits>

#include "App/Extensions/DateTimeExtensions.h"
#include "Core/Format.h"

namespace Vorlan::Presentation::Menu::QuestMenu::View {

using namespace Domain::Menu::QuestMenu::Model;
using Domain::Master::Model::QuestType;

namespace {

constexpr const char* TotalTimeFormat = "{0}<color=#DBDBDB>時間</color>{1}<color=#DBDBDB>分</color>{2}<color=#DBDBDB>秒</color>";
constexpr const char* RemainingTimeFormat = "残り時間{0}時間{1}分";
constexpr const char* WarringLimitQuestText = "※挑戦回数制限ありクエスト";
// Names the state for both the first frame and the playback, so it has to match the state in the
// animator.
constexpr const char* StateAnimName = "AutoBattle_Start 2";

constexpr const char* LapInfoFormat = "{0}/{1}";
// {0} is the lap in progress, one more than the finished laps. The form below serves when less
// than a minute is left.
constexpr const char* NextTimeFormat = "({0}周目完了まで残り{1}分{2}秒)";
constexpr const char* NextSecondsFormat = "({0}周目完了まで残り{1}秒)";
// {0} is the number of laps already finished.
constexpr const char* ReturnFormat =
    "オートバトルを中断して帰還させますか？\n帰還するとスタミナは返還され<color=#ffc600>{0}周分</color>の報酬が獲得できます";
constexpr const char* CompleteFullFormat =
    "<size=24>残り</size>{0}<size=24>時間</size></size>{1}<size=24>分</size>{2}<size=24>秒</size>";
constexpr const char* CompleteMinutesFormat = "<size=24>残り</size>{0}<size=24>分</size>{1}<size=24>秒</size>";
constexpr const char* CompleteFormat = "<size=24>残り</size>{0}<size=24>秒</size>";

/// The line of the boost, of the limit, or both. The limit's line is written once, however many limits apply.
std::string Warning(const char* boostLine, bool isBoost, bool isLimited) {
  if (!isLimited) return boostLine;
  return isBoost ? fmt::format("{}\n{}", boostLine, WarringLimitQuestText) : WarringLimitQuestText;
}

/// Minutes and seconds of a time in seconds, two digits each: "01:35". Hours are left out.
std::string MinutesAndSeconds(int seconds) {
  const TimeSpan span = TimeSpan::FromSeconds(seconds);
  return fmt::format("{:02}:{:02}", span.Minutes(), span.Seconds());
}

// Whole minutes only, the seconds are dropped: 1530 seconds give "25".
std::string MinutesOf(int seconds) { return fmt::format("{:02}", TimeSpan::FromSeconds(seconds).Minutes()); }

/// The limits that the boost and the quest set, which both modals apply alike. The shown count and maximum are those of the
/// counter pair; a maximum below 1 hides it.
struct LapLimits {
  int maxCount;
  int shownCount = 0;
  int shownMax = 0;
  std::optional<std::string> warning;

  // Each limit can only lower maxCount, while the later one takes over the counter pair. With most
  // 10, a boost count of 4 and a quest limit count of 3, maxCount goes from 10 to 4 to 3, and the
  // counter ends as 3 over the quest's LimitCountMax, not the boost's maximum.
  LapLimits(int most, const Domain::Quest::Model::Quest& quest, const Domain::User::Model::ExpBoost& expBoost,
            const char* boostLine, int subSkillMost)
      : maxCount(most) {
    const bool isBoost = expBoost.IsBoostOn();
    if (isBoost) {
      maxCount = std::min(maxCount, expBoost.GetBoostCount());
      shownCount = maxCount;
      shownMax = Domain::User::Model::ExpBoost::GetMaxBoostCount();
      warning = boostLine;
    }
    if (quest.QuestType() == QuestType::SubSkill) {
      maxCount = std::min(maxCount, subSkillMost);
      // Builds the text anew from boostLine, as the branch below does, so a quest that meets both
      // conditions does not gather the limit's line twice.
      warning = Warning(boostLine, isBoost, true);
    }
    if (quest.HasLimitCount()) {
      shownMax = quest.LimitCountMax;
      maxCount = std::min(maxCount, quest.LimitCount);
      shownCount = maxCount;
      warning = Warning(boostLine, isBoost, true);
    }
  }
};

}  // namespace

VORLAN_COMPONENT(LapRank);
VORLAN_COMPONENT(ModalAutoQuestSetting);
VORLAN_COMPONENT(ModalAutoQuestCancel);
VORLAN_COMPONENT(ModalAutoQuestTimeDetail);
VORLAN_COMPONENT(ModalQuestSkip);

void LapRank::SetRank(int rank) {
  // Ranks count from 1: rank 3 lights the sprite at index 2, and a rank outside the list turns
  // them all off. cmp_equal compares signed with unsigned by value, so a negative rank matches
  // nothing.
  for (std::size_t i = 0; i < rankSprites_.size(); ++i) rankSprites_[i].SetActive(std::cmp_equal(i + 1, rank));
}

void ModalAutoQuestSetting::Construct(Domain::User::Model::UserAttribute& attribute, Domain::User::Model::ExpBoost& expBoost,
                                      App::Time::IGameTime& gameTime, App::Sound::ISoundPlayer& soundPlayer) {
  attribute_ = &attribute;
  expBoost_ = &expBoost;
  gameTime_ = &gameTime;
  soundPlayer_ = &soundPlayer;
}

// The order matters: stamina and cost give the first maximum, SetMaxLapCount lowers it, and
// autoTime_ must be set before the first UpdateLapCount, which multiplies and divides by it.
void ModalAutoQuestSetting::OnInitialize(AutoQuestSettingParameters& parameters) {
  quest_ = parameters.Quest;
  const auto& quest = *quest_;
  // The stamina that the header shows, with what has come back since the server last counted it.
  userStamina_ = std::max(attribute_->GetNowStamina(), 0);
  needCost_ = quest.QuestMaster().CostProperty();
  // Whole laps that the stamina pays for: 47 stamina at a cost of 10 gives 4. A cost of zero or
  // less gives no laps, which also avoids the division by zero.
  maxCount_ = needCost_ > 0 ? userStamina_ / needCost_ : 0;
  staminaBeforeText_->SetText(std::to_string(userStamina_));
  SetMaxLapCount(*expBoost_);

  questNameText_->SetText(quest.QuestFullName());
  levelImage_->SetLevel(quest.Level());
  // Switches the label's parent, so whatever else sits under it goes too when the quest has no
  // end.
  limitText_->Object().Parent()->SetActive(quest.HasEndDateTime());
  if (quest.HasEndDateTime()) {
    limitText_->SetText(App::Extensions::GetRestTimeTextSimple(quest.EndDateTime, gameTime_->Now()));
  }
  const auto& rank = quest.AutoQuestLapRankGroup;
  passObj_->SetActive(rank.IsShorten);
  autoTime_ = rank.IsShorten ? rank.ShortenAutoTime : rank.AutoTime;
  UpdateLapCount(1);
  rankImage_->SetRank(rank.Rank);
  rankTimeText_->SetText(MinutesOf(autoTime_));

  // The buttons may ask for a count out of range; UpdateLapCount does the clamping for all four.
  lapCountUpButton_->OnClick().Subscribe(lifetime_, [this] { UpdateLapCount(count_ + 1); });
  lapCountDownButton_->OnClick().Subscribe(lifetime_, [this] { UpdateLapCount(count_ - 1); });
  lapCountMaxButton_->OnClick().Subscribe(lifetime_, [this] { UpdateLapCount(maxCount_); });
  lapCountMinButton_->OnClick().Subscribe(lifetime_, [this] { UpdateLapCount(minCount_); });
  lapDecideButton_->OnClick().Subscribe(lifetime_, [this] {
    // Widened before the multiplication, so that a long lap time with many laps does not overflow
    // an int.
    const TimeSpan total = TimeSpan::FromSeconds(static_cast<std::int64_t>(autoTime_) * count_);
    remainingTimeText_->SetText(Format(RemainingTimeFormat, total.Hours(), total.Minutes()));
    autoStart_.OnNext(count_);
  });
  // Passes the end of the start animation on to those who wait for it; OnAutoAnimStart is what
  // sets it playing.
  startAnimatorHelper_->AddStoppedEvent([this](const std::string&) { autoAnimFinish_.OnNext(); });
}

// Lowers maxCount_ in place, so the stamina's maximum must already be there. The warning is hidden
// first and shown again only when a limit or boost supplies a text.
void ModalAutoQuestSetting::SetMaxLapCount(const Domain::User::Model::ExpBoost& expBoost) {
  warningText_->Object().SetActive(false);
  const LapLimits limits(maxCount_, *quest_, expBoost, WarringExpBoostText, SubSkillQuestMaxLapCount);
  maxCount_ = limits.maxCount;
  if (limits.warning) {
    warningText_->Object().SetActive(true);
    warningText_->SetText(*limits.warning);
  }
  limitCountArea_->SetActive(limits.shownMax >= 1);
  if (limits.shownMax < 1) return;
  limitCountText_->SetText(std::to_string(limits.shownCount));
  limitMaxText_->SetText(std::to_string(limits.shownMax));
}

// Settles the count in steps, each of which can only lower what the clamp gave: no lap time, the
// longest total allowed, then the time left until the quest ends. The total is recomputed after
// each cut, so that the next check and the texts agree with the count.
void ModalAutoQuestSetting::UpdateLapCount(int requested) {
  count_ = requested < minCount_ ? minCount_ : std::min(requested, maxCount_);
  // A lap that takes no time cannot be run.
  if (autoTime_ <= 0) count_ = 0;
  std::int64_t total = static_cast<std::int64_t>(count_) * autoTime_;
  if (total > MaxLapTime) {
    // Integer division keeps only the laps that fit completely within MaxLapTime.
    count_ = MaxLapTime / autoTime_;
    total = static_cast<std::int64_t>(count_) * autoTime_;
  }
  if (quest_->HasEndDateTime() && autoTime_ > 0) {
    const std::int64_t left = (quest_->EndDateTime - gameTime_->Now()).TotalSeconds();
    // With 90 seconds a lap and 5 laps the total is 450. If 300 seconds are left, 300 / 90 gives 3
    // laps and a total of 270. A quest that is already over has a negative time left, which
    // becomes 0 laps.
    if (left < total) {
      count_ = static_cast<int>(std::max<std::int64_t>(left / autoTime_, 0));
      total = static_cast<std::int64_t>(count_) * autoTime_;
    }
  }
  const TimeSpan span = TimeSpan::FromSeconds(total);
  lapCountText_->SetText(std::to_string(count_));
  totalLapTimeText_->SetText(Format(TotalTimeFormat, span.Hours(), span.Minutes(), span.Seconds()));
  needStaminaText_->SetText(std::to_string(needCost_ * count_));
  staminaAfterText_->SetText(std::to_string(userStamina_ - needCost_ * count_));
  // A count of zero can be shown but not started.
  lapDecideButton_->SetInteractable(count_ > 0);
}

void ModalAutoQuestSetting::OnAutoAnimStart() {
  // The window is as tall as its content, which the start stands in for: it keeps the height it had.
  Engine::LayoutHints hints = window_->Hints();
  // Read before the objects below are switched off, so this is the height with the full content.
  hints.height = window_->Size().y;
  window_->SetHints(hints);
  for (Engine::SceneObject& object : animDisableObjs_) object.SetActive(false);
  startAnimAreaObj_->SetActive(true);
  startAnimatorHelper_->SetFirstFrame(StateAnimName);
  startAnimatorHelper_->Play(StateAnimName);
  soundPlayer_->PlaySe(App::Sound::Se::BattleStart, false);
}

void ModalAutoQuestCancel::Construct(Domain::User::Model::AutoQuestBattle& run, Domain::User::Model::UserAttribute& attribute,
                                     App::Time::IGameTime& gameTime) {
  run_ = &run;
  attribute_ = &attribute;
  gameTime_ = &gameTime;
}

void ModalAutoQuestCancel::OnInitialize(AutoQuestCancelParameters& parameters) {
  quest_ = parameters.Quest;
  // Read once, so the stamina before the return stays fixed while the other figures follow the
  // clock.
  userStamina_ = attribute_->GetNowStamina();
  isInitialized_ = true;
  Refresh();
}

void ModalAutoQuestCancel::LateUpdate() {
  // Refresh uses quest_, which is not set until OnInitialize has run.
  if (isInitialized_) Refresh();
}

// Reads the run anew each time, so a change to its dates or laps shows at the next refresh. With 5
// laps of 600 seconds, 1500 seconds after the start 1500 / 600 gives 2 finished laps; the 1500
// seconds left % 600 give 300, so lap 3 ends in 5 minutes.
void ModalAutoQuestCancel::Refresh() {
  const DateTime now = gameTime_->Now();
  const TimeSpan left = run_->BattleEndDate.Value() - now;
  // Once the end is reached there is nothing left to cancel, so the modal closes itself, even
  // straight from OnInitialize.
  if (left.TotalSeconds() <= 0) return Close();
  const std::int64_t lapTime = run_->LapTime.Value();
  const int laps = run_->Lap.Value();
  // A run without a lap time has no lap to finish.
  const int finished =
      lapTime > 0 ? static_cast<int>(std::max<std::int64_t>(0, (now - run_->BattleStartDate.Value()).TotalSeconds() / lapTime))
                  : 0;
  lapInfoText_->SetText(Format(LapInfoFormat, finished, laps));
  const TimeSpan next = TimeSpan::FromSeconds(lapTime > 0 ? left.TotalSeconds() % lapTime : 0);
  nextLapInfoText_->SetText(next.Minutes() < 1 ? Format(NextSecondsFormat, finished + 1, next.Seconds())
                                               : Format(NextTimeFormat, finished + 1, next.Minutes(), next.Seconds()));
  completeLapText_->SetText(Format(ReturnFormat, finished));
  // Picks the shortest form that still holds the largest unit that is not zero.
  if (left.Hours() >= 1) {
    completeTimeText_->SetText(Format(CompleteFullFormat, left.Hours(), left.Minutes(), left.Seconds()));
  } else if (left.Minutes() >= 1) {
    completeTimeText_->SetText(Format(CompleteMinutesFormat, left.Minutes(), left.Seconds()));
  } else {
    completeTimeText_->SetText(Format(CompleteFormat, left.Seconds()));
  }
  // Only unfinished laps are paid back: a cost of 10 with 2 of 5 laps finished returns 30. The max
  // keeps the amount from going negative if more laps have elapsed than were booked.
  const int returned = quest_->Cost * std::max(laps - finished, 0);
  returnStaminaText_->SetText(std::to_string(returned));
  staminaBeforeText_->SetText(std::to_string(userStamina_));
  // The preview stops at MaxStamina.
  staminaAfterText_->SetText(std::to_string(std::min(userStamina_ + returned, MaxStamina)));
}

void ModalAutoQuestTimeDetail::OnInitialize(AutoQuestTimeDetailParameters& parameters) {
  const auto& group = parameters.Quest->AutoQuestLapRankGroup;
  const bool isShorten = group.IsShorten;
  // A record time below 1 counts as no record: the rank is hidden and dashes take the place of the
  // time.
  rankImage_->Object().SetActive(group.RecordTime >= 1);
  if (group.RecordTime >= 1) {
    rankImage_->SetRank(group.Rank);
    bestTimeText_->SetText(MinutesAndSeconds(group.RecordTime));
  } else {
    bestTimeText_->SetText("--:--");
  }
  const Color ink = Color::ParseHtml(isShorten ? "#FFC600" : "#DBDBDB").value_or(Color::White());
  passObject_->SetActive(isShorten);
  const auto& autoTimes = isShorten ? group.ShortenAutoQuestLapRanks : group.AutoQuestLapRanks;
  // The borders come from the ordinary list even when the shortened auto times are shown.
  const auto& borders = group.AutoQuestLapRanks;
  const std::size_t count = rankAutoTimeTexts_.size();
  // The auto times run slowest first, the borders the other way; a rank that the group lacks shows nothing.
  for (std::size_t i = 0; i < count; ++i) {
    Engine::Label& autoTime = rankAutoTimeTexts_[i];
    autoTime.SetColor(ink);
    autoTime.SetText(i < autoTimes.size() ? MinutesOf(autoTimes[i].AutoTime) : "--");
    // The first row has an auto time but no border, so the border texts lie one index behind the
    // rows.
    if (i == 0 || i - 1 >= rankBorderTimeTexts_.size()) continue;
    // With 5 rows, row 1 takes border 3 and row 4 takes border 0.
    const std::size_t border = count - 1 - i;
    rankBorderTimeTexts_[i - 1].SetText(border < borders.size() ? MinutesAndSeconds(borders[border].BorderTime) : "--:--");
  }
}

void ModalQuestSkip::Construct(Domain::User::Model::QuestSkipTicket& tickets, Domain::User::Model::ExpBoost& expBoost,
                               App::Time::IGameTime& gameTime) {
  tickets_ = &tickets;
  expBoost_ = &expBoost;
  gameTime_ = &gameTime;
}

void ModalQuestSkip::OnInitialize(QuestSkipParameters& parameters) {
  const auto& quest = *parameters.Quest;
  maxCount_ = quest.QuestSkip.LimitCount();
  ticketIcon_->Load({SkipTicketAtlas, SkipTicketSprite});
  // The amount is unsigned and 64 bits wide; it is capped at the largest int before the cast, so a
  // huge amount cannot turn negative.
  userTicketCount_ = static_cast<int>(std::min<std::uint64_t>(tickets_->Amount.Value(), std::numeric_limits<int>::max()));
  questNameText_->SetText(quest.QuestFullName());
  questLevel_->SetLevel(quest.Level());
  limitText_->Object().Parent()->SetActive(quest.HasEndDateTime());
  if (quest.HasEndDateTime()) limitText_->SetText(App::Extensions::GetRestTimeText(quest.EndDateTime, gameTime_->Now()));
  // Has to come before the first UpdateSkipCount, which clamps against the maximum that this
  // lowers.
  SetMaxLapCount(quest);
  ticketCountBeforeText_->SetText(std::to_string(userTicketCount_));
  // Starts from the bottom: a request of 0 is raised to minCount_ if that is higher.
  UpdateSkipCount(0);

  skipCountUpButton_->OnClick().Subscribe(lifetime_, [this] { UpdateSkipCount(count_ + 1); });
  skipCountDownButton_->OnClick().Subscribe(lifetime_, [this] { UpdateSkipCount(count_ - 1); });
  skipCountMaxButton_->OnClick().Subscribe(lifetime_, [this] { UpdateSkipCount(maxCount_); });
  skipCountMinButton_->OnClick().Subscribe(lifetime_, [this] { UpdateSkipCount(minCount_); });
  // Sends the count as it stands at the click; taking the tickets is left to the listener.
  skipDecideButton_->OnClick().Subscribe(lifetime_, [this] { skipStart_.OnNext(count_); });
}

// Starts from the quest's own skip limit in maxCount_, where the auto quest setting starts from
// stamina, and then applies the same boost and quest limits.
void ModalQuestSkip::SetMaxLapCount(const Domain::Quest::Model::Quest& quest) {
  const LapLimits limits(maxCount_, quest, *expBoost_, WarringExpBoostText, SubSkillQuestMaxLapCount);
  maxCount_ = limits.maxCount;
  if (limits.warning) warningText_->SetText(*limits.warning);
  questLimitCountParent_->SetActive(limits.shownMax >= 1);
  if (limits.shownMax >= 1) questLimitCountText_->SetText(Format("{0}/{1}", limits.shownCount, limits.shownMax));
}

// Clamps the request, then previews the tickets left: 8 tickets and a count of 3 show 5. The
// tickets themselves are not changed here.
void ModalQuestSkip::UpdateSkipCount(int requested) {
  count_ = requested < minCount_ ? minCount_ : std::min(requested, maxCount_);
  skipCountText_->SetText(std::to_string(count_));
  ticketCountAfterText_->SetText(std::to_string(userTicketCount_ - count_));
  skipDecideButton_->SetInteractable(count_ > 0);
}

}  // namespace Vorlan::Presentation::Menu::QuestMenu::View
