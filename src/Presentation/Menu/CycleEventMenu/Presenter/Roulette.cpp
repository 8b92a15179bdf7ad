/*
 * Runs a roll from the tap to the settled screen as a chain of coroutines and modal callbacks.
 * Roll records the sheet as it stands and sends the request, Rolled stores the answer, Spin and
 * Stop take turns until no spin is left, and Finish and AfterLineRewards show what was won before
 * ShowFinished settles the totals. The steps share their state through the event model, so the
 * sheet has to be recorded before the user data is replaced.
 */
#include "Presentation/Menu/CycleEventMenu/Presenter/Roulette.h"

#include <algorithm>

#include "Core/FrameLoop.h"
#include "Core/Log.h"

namespace Vorlan::Presentation::Menu::CycleEventMenu::Presenter {

namespace Model = Domain::Menu::CycleEventMenu::Model;
using App::Sound::Se;
using Domain::Common::Model::ModalAcquireRewardParameters;
using Domain::Item::Model::Reward;

// Squares are numbered row by row around the centre: 1 2 3, then 4 and 5, then 6 7 8. The table
// holds three rows, three columns and two diagonals. The last number of an entry picks the
// drawing: 0 for rows, 1 for columns, 2 and 3 for the diagonals.
const std::array<BingoPattern, 8> BingoPatterns{{
    {{1, 2, 3}, {0, {0, 90}, 0}},
    {{4, 5, 0}, {1, {0, 0}, 0}},
    {{6, 7, 8}, {2, {0, -90}, 0}},
    {{1, 4, 6}, {3, {-90, 0}, 1}},
    {{2, 7, 0}, {4, {0, 0}, 1}},
    {{3, 5, 8}, {5, {90, 0}, 1}},
    {{1, 8, 0}, {6, {0, 0}, 2}},
    {{3, 6, 0}, {7, {0, 0}, 3}},
}};

std::vector<Model::BingoLineData> OpenLines(const std::vector<int>& hit) {
  std::vector<Model::BingoLineData> lines;
  for (const BingoPattern& pattern : BingoPatterns) {
    // A 0 counts as hit, so a line through the centre needs only two squares: hits 1, 4, 5 and 8
    // open 4-5 and 1-8.
    const bool isOpen = std::ranges::all_of(
        pattern.squares, [&](int square) { return square == 0 || std::ranges::find(hit, square) != hit.end(); });
    if (isOpen) lines.push_back(pattern.line);
  }
  return lines;
}

void ShowSheetRewards(IRouletteRenderer& roulette, IBingoRenderer& bingo, const Model::BingoData& sheet) {
  std::vector<Reward> rewards;
  for (const Model::BingoSquareReward& square : sheet.Reward.SquareRewards) rewards.push_back(square.Reward);
  roulette.SetRewards(rewards);
  bingo.SetSquares(rewards, sheet.Reward.CompletedReward);
}

Roulette::Roulette(Model::ICycleEvent& event, Domain::Menu::CycleEventMenu::UseCase::ICycleEventService& service,
                   IRouletteObservable& events, IRouletteRenderer& view, IBingoRenderer& bingo,
                   Domain::Common::UseCase::IModalAcquireRewardRenderable& rewards, App::Sound::ISoundPlayer& sound,
                   const FrameLoop& loop)
    : event_(event), service_(service), view_(view), bingo_(bingo), rewards_(rewards), sound_(sound), loop_(loop) {
  events.OnRollRoulette().Subscribe(lifetime_, [this] { Roll(); });
  events.OnSkipRoulette().Subscribe(lifetime_, [this] { Skip(); });
}

void Roulette::Dispose() {
  if (isSpinning_) Log::Info("ルーレットが中断された");
  waits_.End();
  Subscriber::Dispose();
}

void Roulette::Roll() {
  // CheckLines adds the hits of a held result, so the previous one has to go before the lines open
  // ahead of this roll are counted.
  event_.RouletteResult.reset();
  event_.LocalBeforeHitSquareIds =
      event_.UserEventData.GetBingoHitSquareIds(event_.EventId(), event_.SheetId(), event_.LoopCount);
  event_.LocalBeforeOpenedBingoLineList = CheckLines();
  // Kept because the event may name another sheet once the answer is in, while the completion
  // reward belongs to the sheet that was rolled.
  currentSheetId_ = event_.SheetId();
  service_.RequestRollRoulette(lifetime_, event_.EventId(), static_cast<int>(event_.LocalBeforeOpenedBingoLineList.size()),
                               [this](const Model::RollRouletteResultInfo& result) { Rolled(result); }, {});
}

void Roulette::Rolled(const Model::RollRouletteResultInfo& result) {
  event_.RouletteResult = result;
  event_.LocalCurrentRollCount = 0;
  event_.UserEventData = service_.GetUserEventData(event_.EventId());
  event_.LocalAfterOpenedBingoLineList = CheckLines();
  event_.LoopCount = event_.UserEventData.GetBingoSheetLoopCount(event_.EventId(), event_.SheetId());
  // Every spin is played to its square: spins that name none are not played, and a roll without any goes straight to its end.
  Model::RollRouletteResultInfo& held = *event_.RouletteResult;
  if (std::ssize(held.Hits) < held.RollCount) {
    Log::Error("The roll names {} squares for {} spins.", held.Hits.size(), held.RollCount);
    // Three squares for five spins make this 3, which keeps Skip's last index, RollCount - 1,
    // inside Hits. As held refers to the stored result, the later steps see the lowered count.
    held.RollCount = static_cast<int>(held.Hits.size());
  }
  if (held.RollCount <= 0) {
    ShowFinished();
    return;
  }
  Start(waits_, Spin(false));
  view_.SetActiveButton(true);
}

Routine Roulette::Spin(bool withPause) {
  if (withPause) co_await Next(loop_.Timer(DelayTime));
  openedAcquireRewardModal_ = false;
  finishedRoullete_ = false;
  currentAngle_ = 0;
  elapsedTime_ = 0;
  // Ten extra turns make the angle fall all the way to the target: from a wheel at 0 to square 3,
  // it runs from 3600 down to 90.
  const float startAngle = view_.NowAngle() + 3600.0F;
  // Squares count from 1 and take 45 degrees each, so square 1 rests at 0 and square 8 at 315.
  const float targetAngle = static_cast<float>(event_.RouletteResult->Hits[event_.LocalCurrentRollCount] - 1) * MassAngle;
  view_.SetActiveRollEffect(true);
  sound_.PlaySe(Se::CycleEventRouletteStart, false);
  isSpinning_ = true;
  while (elapsedTime_ < StopTime) {
    elapsedTime_ += loop_.DeltaTime();
    const float t = std::min(elapsedTime_ / StopTime, 1.0F);
    // The spin slows towards its end: at half the time, 0.75 of the way is done, so between 3600
    // and 90 the wheel stands at 967.5. With t capped at 1, a long last frame does not overshoot.
    const float eased = std::clamp(1.0F - (1.0F - t) * (1.0F - t), 0.0F, 1.0F);
    currentAngle_ = startAngle + eased * (targetAngle - startAngle);
    view_.Rotate(currentAngle_);
    co_await Next(loop_.After());
  }
  isSpinning_ = false;
  Stop();
}

void Roulette::Skip() {
  if (!event_.RouletteResult || event_.RouletteResult->RollCount <= 0) return;
  // Uses up the time of the running spin instead of cancelling it, so Spin leaves its loop and
  // still goes through Stop to the rewards.
  elapsedTime_ = StopTime;
  // Makes the last spin the current one; with five spins this is index 4.
  event_.LocalCurrentRollCount = event_.RouletteResult->RollCount - 1;
  view_.Rotate(static_cast<float>(event_.RouletteResult->Hits[event_.LocalCurrentRollCount] - 1) * MassAngle);
}

void Roulette::Stop() {
  view_.SetActiveRollEffect(false);
  event_.IncrementLocalRemainRollCount();
  if (event_.IsLocalRollableRoulette()) {
    Start(waits_, Spin(true));
    return;
  }
  OpenRewardModal(&event_.RouletteResult->SquareRewardList, [this] { Start(waits_, Finish()); });
}

Routine Roulette::Finish() {
  if (finishedRoullete_) co_return;
  finishedRoullete_ = true;
  bingo_.HitSquare(event_.RouletteResult->Hits, false);
  const int completedCount = static_cast<int>(event_.LocalAfterOpenedBingoLineList.size());
  std::vector<Model::BingoLineData> newLines;
  for (const Model::BingoLineData& line : event_.LocalAfterOpenedBingoLineList) {
    // Lines are matched by PatternIndex: with 0 and 3 open before and 0, 3 and 6 after, only 6 is
    // new.
    if (std::ranges::find(event_.LocalBeforeOpenedBingoLineList, line.PatternIndex, &Model::BingoLineData::PatternIndex) ==
        event_.LocalBeforeOpenedBingoLineList.end())
      newLines.push_back(line);
  }
  if (newLines.empty()) {
    ShowFinished();
    co_return;
  }
  bingo_.ShowBingoLine(newLines);
  co_await Next(loop_.Timer(LineWait));
  OpenRewardModal(&event_.RouletteResult->LineRewardList,
                  [this, completedCount] { Start(waits_, AfterLineRewards(completedCount)); });
}

Routine Roulette::AfterLineRewards(int completedCount) {
  // The modal's callback clears this flag only after onClose has returned, so it is cleared here
  // for the completion modal that may follow.
  openedAcquireRewardModal_ = false;
  bingo_.HideBingoLine();
  bingo_.UpdateCompleted(completedCount);
  if (completedCount < static_cast<int>(BingoPatterns.size())) {
    ShowFinished();
    co_return;
  }
  bingo_.ShowCompleted();
  co_await Next(loop_.Timer(CompletedWait));
  // Looks up the rolled sheet, not the current one. If it is not found, OpenRewardModal gets null
  // and the closing steps run without a modal.
  const Model::BingoData* finished = event_.EventData ? event_.EventData->GetBingoData(currentSheetId_) : nullptr;
  const std::vector<Reward> completion{finished ? finished->Reward.CompletedReward.Reward : Reward{}};
  OpenRewardModal(finished ? &completion : nullptr, [this] {
    bingo_.HideCompleted();
    bingo_.UnHitSquares();
    bingo_.SetSheetId(event_.SheetId());
    ShowFinished();
    if (const Model::BingoData* next = event_.EventData ? event_.EventData->GetBingoData(event_.SheetId()) : nullptr) {
      ShowSheetRewards(view_, bingo_, *next);
    }
  });
}

// Settles the screen from the user data that Rolled stored. The last call tells the view that
// rolling is over, so a roll has to end here.
void Roulette::ShowFinished() {
  if (event_.IsConfirmMode()) {
    view_.ShowConfirm();
  } else {
    view_.HideConfirm();
  }
  bingo_.UpdateCompleted(event_.UserEventData.GetBingoHitCount(event_.EventId(), event_.SheetId()));
  view_.SetPointText(event_.UserEventData.GetEventPoint(event_.EventId()), event_.LocalNeedPoint());
  view_.SetRollableCountText(event_.LocalRollableCount());
  view_.SetActiveButton(false);
}

// A null list means nothing to show, and onClose runs at once so that the chain goes on. An empty
// list is not null and still opens the modal. While one is open, a further call is dropped
// together with its onClose.
void Roulette::OpenRewardModal(const std::vector<Reward>* rewardList, std::function<void()> onClose) {
  if (!rewardList) {
    if (onClose) onClose();
    return;
  }
  if (openedAcquireRewardModal_) return;
  openedAcquireRewardModal_ = true;
  rewards_.Render(std::make_shared<ModalAcquireRewardParameters>(*rewardList, std::string(SentToPresentBox),
                                                                 lifetime_.Guard([this, onClose = std::move(onClose)] {
                                                                   if (onClose) onClose();
                                                                   openedAcquireRewardModal_ = false;
                                                                 })));
}

std::vector<Model::BingoLineData> Roulette::CheckLines() const {
  std::vector<int> hit = event_.LocalBeforeHitSquareIds;
  if (event_.RouletteResult) hit.insert(hit.end(), event_.RouletteResult->Hits.begin(), event_.RouletteResult->Hits.end());
  return OpenLines(hit);
}

Bingo::Bingo(const Model::ICycleEvent& event, App::Modal::IModalSystem& modals, IBingoObservable& events,
             App::Sound::ISoundPlayer& sound) {
  events.OnInfoButton().Subscribe(lifetime_, [&event, &modals] {
    // The data is read at the tap, not when this is built; until there is some, the button does
    // nothing.
    if (!event.EventData) return;
    modals.Open(
        std::make_shared<Model::ModalRewardListParameters>(event.EventId(), event.EventData->BingoDatas, event.UserEventData));
  });
  events.OnShowLine().Subscribe(lifetime_, [&sound] { sound.PlaySe(Se::BingoLine, false); });
  events.OnShowComplete().Subscribe(lifetime_, [&sound] { sound.PlaySe(Se::BingoComplete, false); });
  events.OnShowGetReward().Subscribe(lifetime_, [&sound] { sound.PlaySe(Se::BingoGetReward, false); });
}

}  // namespace Vorlan::Presentation::Menu::CycleEventMenu::Presenter
