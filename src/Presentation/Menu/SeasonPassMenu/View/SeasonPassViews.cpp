/*
 * Draws the season pass menu and turns its taps into streams. A tap on an icon plays its animation
 * and then emits a request, which passes through the row's merged stream to the reward manager's
 * single one. Refreshes run the other way: the manager hands each row its entry, and the row hands
 * each icon its reward. The unlock has two stages: the key's animation ends in SeasonPassPremium,
 * which announces it, and PlayUnlock then fades the locks of the premium icons. Subscriptions and
 * fades are held in Lifetime members, which are cleared before an icon takes new data.
 */
#include "Presentation/Menu/SeasonPassMenu/View/SeasonPassViews.h"

#include <algorithm>

#include "Core/Format.h"
#include "Core/Log.h"
#include "Engine/Animation/Tweens.h"
#include "Presentation/Common/View/LongPress.h"

namespace Vorlan::Presentation::Menu::SeasonPassMenu::View {

VORLAN_COMPONENT(SeasonPassItemIcon);
VORLAN_COMPONENT(SeasonPassRewardCell);
VORLAN_COMPONENT(SeasonPassRewardManager);
VORLAN_COMPONENT(SeasonPassUserRank);
VORLAN_COMPONENT(SeasonPassTopViewManager);
VORLAN_COMPONENT(SeasonPassPremium);
VORLAN_COMPONENT(SeasonPassAllReceiveButton);
VORLAN_COMPONENT(SeasonPassTopButton);
VORLAN_COMPONENT(SeasonPassTopButtonManager);

namespace {

constexpr const char* GottenState = "Pass_ItemGetBand_Gotten";
constexpr const char* UnlockState = "PremiumPassUnlock_Animation";
constexpr float LockFadeSeconds = 0.5F;

// Fades the group from opaque to clear, deactivates it, and then calls `then`. Clearing the
// lifetime first drops a fade still running there, so that two do not drive the same alpha. The
// group is captured by reference and must outlive the fade.
void FadeOut(Lifetime& lifetime, Engine::CanvasGroup& group, std::function<void()> then) {
  lifetime.Clear();
  group.Object().SetActive(true);
  group.SetAlpha(1);
  Engine::Tweens::Fade(lifetime, group, 0, LockFadeSeconds)
      .SetEase(Engine::Ease::Linear)
      .OnComplete([&group, then = std::move(then)] {
        group.Object().SetActive(false);
        then();
      });
}

}  // namespace

// A reward.

void SeasonPassItemIcon::Awake() {
  button_->OnClick().Subscribe(lifetime_, [this] { Tapped(); });
  // Held, any reward shows its detail, whether it can be received or not.
  Common::View::OpenOnLongPress(*button_, [this] {
    const auto& item = model_ ? model_->Reward.Item : nullptr;
    if (item) item->Open();
    return item != nullptr;
  });
}

void SeasonPassItemIcon::SetData(const std::optional<Model::SeasonPassItemIcon>& model) {
  // Both are cleared before the model changes, because their callbacks read model_: a late one
  // would ask for the wrong reward or touch an absent model.
  receiving_.Clear();
  fade_.Clear();
  isReceiving_ = false;
  model_ = model;
  if (!model || !model->Reward.Item) {
    Object().SetActive(false);
    return;
  }
  Object().SetActive(true);
  getAnimator_->Object().SetActive(false);
  itemIcon_->SetIcon(model->Reward.Item);
  amountText_->SetText(Format("×{0}", model->Reward.Amount));
  // UpdateState is left out here, so the icon stays covered and untappable until PlayUnlock's fade
  // ends.
  if (model->IsAnimationQueued) {
    // The unlock animation finishes this icon.
    lockImage_->Object().SetActive(true);
    lockImage_->SetAlpha(1);
    button_->SetInteractable(false);
    return;
  }
  UpdateState();
  // The lock image follows payment, not IsLock: a paid premium reward whose rank is not reached
  // shows no lock image, though its button is off.
  lockImage_->Object().SetActive(model->IsPremium && !model->IsPaid);
  lockImage_->SetAlpha(1);
}

// Received wins over locked: a received reward shows as gotten whatever IsLock says. Only one that
// is neither can be tapped.
void SeasonPassItemIcon::UpdateState() {
  if (!model_) return;
  const bool isReceivable = !model_->IsLock && !model_->IsReceived;
  button_->SetInteractable(isReceivable);
  if (model_->IsReceived) {
    getAnimator_->Object().SetActive(true);
    getAnimator_->SetTrigger("Gotten");
    passItemAnimator_->SetTrigger("Gotten");
  } else {
    passItemAnimator_->SetTrigger(isReceivable ? "CanGet" : "Locked");
  }
}

void SeasonPassItemIcon::Tapped() {
  if (!model_ || model_->IsLock || model_->IsReceived || isReceiving_) return;
  // Until the answer comes or the icon is refreshed, further taps ask for nothing.
  isReceiving_ = true;
  button_->SetInteractable(false);
  getAnimator_->Object().SetActive(true);
  getAnimator_->SetTrigger("Get");
  passItemAnimator_->SetTrigger("Get");
  receiving_.Clear();
  // The request waits until the animator enters the gotten state, and First limits it to one for
  // each tap. The subscription lives in receiving_, so a refresh or CancelReceive before that
  // moment drops the request.
  getAnimator_->OnStateEnter(GottenState).First().Subscribe(receiving_, [this](const std::string&) {
    received_.OnNext({*model_, Engine::Handle<SeasonPassItemIcon>(*this)});
  });
}

// The model still says unreceived, since a tap does not change it, so UpdateState makes the button
// tappable again.
void SeasonPassItemIcon::CancelReceive() {
  receiving_.Clear();
  isReceiving_ = false;
  getAnimator_->Object().SetActive(false);
  UpdateState();
}

void SeasonPassItemIcon::PlayUnlock() {
  if (!model_ || !model_->IsPremium || !Object().ActiveSelf()) return;
  FadeOut(fade_, *lockImage_, [this] {
    // Changed in the icon's own copy of the model, before the state is drawn. The fade itself has
    // already hidden the lock image.
    model_->IsAnimationQueued = false;
    UpdateState();
  });
}

// A row.

void SeasonPassRewardCell::SetData(const Model::SeasonPassRewardCell& model) {
  rankId_ = model.RankId;
  normalIcon_->SetData(model.NormalReward);
  premiumIcon_->SetData(model.PremiumReward);
  // Index into the three parallel lists: 1 for the main row, 2 for the loop row, 0 for a normal
  // one; the main row wins if both flags are set. A reached loop row thus shows backgrounds_[2]
  // and onObjects_[2], with all else off.
  const std::size_t chosen = model.IsFeature ? 1 : model.IsLoopReward ? 2 : 0;
  const bool isReached = model.Status != Model::SeasonPassRewardStatus::Locked;
  for (std::size_t i = 0; i < backgrounds_.size(); ++i) {
    backgrounds_[i].SetActive(i == chosen);
    // The lists are filled separately, so a shorter one is not read past its end.
    if (i < onObjects_.size()) onObjects_[i].SetActive(i == chosen && isReached);
    if (i < offObjects_.size()) offObjects_[i].SetActive(i == chosen && !isReached);
  }
  rankText_->SetText(model.IsLoopReward ? Format("{0}〜", model.RankId) : Format("{0}", model.RankId));
}

// Leaves rankId_ alone: the manager finds rows by it, so a cleared row can still be filled by the
// next Show.
void SeasonPassRewardCell::Reset() {
  for (auto& background : backgrounds_) background.SetActive(false);
  for (auto& on : onObjects_) on.SetActive(false);
  for (auto& off : offObjects_) off.SetActive(true);
  rankText_->SetText("");
  normalIcon_->SetData(std::nullopt);
  premiumIcon_->SetData(std::nullopt);
}

// The track.

void SeasonPassRewardManager::Pass(SeasonPassRewardCell& cell) {
  cell.OnReceive().Subscribe(lifetime_, [this](const ReceiveRequest& request) { received_.OnNext(request); });
}

// The first call builds the rows; later ones only refill them, matched by rank. A later entry
// whose rank has no row is skipped, and a row without an entry keeps what it shows.
void SeasonPassRewardManager::Show(const Model::SeasonPassRewardListModel& track) {
  mainCell_->SetData(track.MainReward);
  loopCell_->SetData(track.LoopReward);
  // Each cell passes its taps on once, however often the track is refreshed.
  if (!isFixedCellsPassed_) {
    isFixedCellsPassed_ = true;
    Pass(*mainCell_);
    Pass(*loopCell_);
  }
  if (rows_.empty()) {
    for (const auto& entry : track.RewardList) {
      // The main reward has its own cell, filled above, and gets no row.
      if (entry.IsFeature) continue;
      auto& row = rowTemplate_->Instantiate<SeasonPassRewardCell>(*rowParent_);
      row.Object().SetName(Format("RewardRow{0}", entry.RankId));
      row.SetData(entry);
      Pass(row);
      rows_.emplace_back(row);
    }
    return;
  }
  for (const auto& entry : track.RewardList) {
    // The handle is tested before use, so a row that no longer exists is passed over.
    const auto found = std::ranges::find_if(rows_, [&entry](const auto& row) { return row && row->RankId() == entry.RankId; });
    if (found != rows_.end()) (*found)->SetData(entry);
  }
}

void SeasonPassRewardManager::Reset() {
  mainCell_->Reset();
  loopCell_->Reset();
  for (const auto& row : rows_) {
    if (row) row->Reset();
  }
  // Ends a hold set by SetInteractable, which would otherwise outlast the reset.
  group_->SetInteractable(true);
}

void SeasonPassRewardManager::PlayUnlock() {
  mainCell_->PlayUnlock();
  loopCell_->PlayUnlock();
  for (const auto& row : rows_) {
    if (row) row->PlayUnlock();
  }
}

// The rank.

void SeasonPassUserRank::Show(const Model::SeasonPassRank& rank) {
  // The upper end is at least 1, so a next value of 0 still gives the gauge a range of 0 to 1. The
  // text below prints the value unchanged.
  rankGauge_->SetRange(0, static_cast<float>(std::max(rank.NextRankValue, 1)));
  rankGauge_->SetValueWithoutNotify(static_cast<float>(rank.RankValue));
  rankText_->SetText(Format("{0}", rank.Rank));
  periodText_->SetText(rank.StartDate.ToString("MM/dd HH:mm") + "〜" + rank.EndDate.ToString("MM/dd HH:mm"));
  limitText_->SetText(rank.LimitText);
  rankValueText_->SetText(Format("{0}/{1}", rank.RankValue, rank.NextRankValue));
}

void SeasonPassUserRank::Reset() {
  rankText_->SetText("");
  periodText_->SetText("");
  limitText_->SetText("");
  rankValueText_->SetText("");
  rankGauge_->SetValueWithoutNotify(0);
}

void SeasonPassTopViewManager::Reset() {
  rewards_->Reset();
  userRank_->Reset();
}

// The premium track's lock.

void SeasonPassPremium::Awake() {
  // Listeners are told before the track's own lock starts to fade, so the icons' unlock can run
  // alongside it instead of waiting for its end.
  keyAnimator_->OnStateExit(UnlockState).Subscribe(lifetime_, [this](const std::string&) {
    finished_.OnNext();
    keyAnimationObject_->SetActive(false);
    FadeOut(fade_, *lockImage_, [] {});
  });
}

// Here isPlayed asks for the animation: false goes straight to the unlocked look, true restores
// the full lock and starts the key. An earlier fade is dropped first, or it could hide the lock
// just restored.
void SeasonPassPremium::ShowUnlockAnimation(bool isPlayed) {
  fade_.Clear();
  if (!isPlayed) {
    keyAnimationObject_->SetActive(false);
    lockImage_->Object().SetActive(false);
    return;
  }
  lockImage_->Object().SetActive(true);
  lockImage_->SetAlpha(1);
  keyAnimationObject_->SetActive(true);
  keyAnimator_->SetTrigger("Unlock");
}

// The top buttons.

void SeasonPassTopButtonManager::Awake() {
  for (SeasonPassTopButton& button : buttons_) {
    // The type is read once here and captured by value, so each click carries the type its button
    // had at Awake.
    button.OnClick().Subscribe(lifetime_, [this, type = button.ButtonType()] { clicked_.OnNext(type); });
  }
}

}  // namespace Vorlan::Presentation::Menu::SeasonPassMenu::View
