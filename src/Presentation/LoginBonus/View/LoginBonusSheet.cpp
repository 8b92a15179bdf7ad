/*
 * Plays the stamp of a reward icon and holds the helpers that both sheet layouts call. SetData
 * fills an icon and reports when its picture has settled; Show then turns the reward's status into
 * an animator trigger and a dark overlay. When the stamp's state ends, the icon emits its reward,
 * which is how a sheet learns that the stamp is done. The trigger last chosen is remembered,
 * because the animator may not be ready yet or the object may be enabled again.
 */
#include "Presentation/LoginBonus/View/LoginBonusSheet.h"

#include "Core/Format.h"
#include "Core/FrameLoop.h"
#include "Engine/Animation/Tweens.h"

namespace Vorlan::Presentation::LoginBonus::View {

using Common::View::SpriteAddress;
using Model::LoginBonusItemIconStatus;

VORLAN_COMPONENT(LoginBonusItemIcon);

namespace {
// Both the fade's end and the overlay of a reward already taken use this value, so the two look
// alike.
constexpr float BlackAlpha = 0.8F;
}  // namespace

void LoginBonusItemIcon::Awake() {
  animator_->OnStateExit("LoginBonus_ItemGetBand_Get").Subscribe(lifetime_, [this](const std::string&) {
    finished_.OnNext(model_);
  });
}

void LoginBonusItemIcon::OnEnable() {
  // Empty until Choose has run, so an icon that was never shown sets no trigger.
  if (!selectAnimationTrigger_.empty()) animator_->SetTrigger(selectAnimationTrigger_);
}

void LoginBonusItemIcon::SetData(const Model::LoginBonusRewardModel& model) {
  Object().SetActive(true);
  blackImage_->SetEnabled(false);
  model_ = model;
  // A reward whose picture cannot be had still counts as ready, or its sheet would never show.
  itemIcon_->SetIcon(model.Reward.Item, {}, lifetime_.Guard([this] { completed_.OnNext(); }));
  for (Engine::SceneObject& object : amountObjects_) object.SetActive(model.IsDisplayAmountText);
  amountText_->SetText(Format("{0}", model.Reward.Amount));
}

void LoginBonusItemIcon::Show(bool isToday) {
  if (model_.IsLogin && isToday) Apply(LoginBonusItemIconStatus::NotReceived);
  Apply(model_.Status);
}

void LoginBonusItemIcon::Apply(LoginBonusItemIconStatus status) {
  switch (status) {
    case LoginBonusItemIconStatus::NowGet:
      // The stamp comes down once the icon has darkened.
      FadeBlack([this] { Choose("Get"); });
      break;
    case LoginBonusItemIconStatus::Gotten:
      Choose("Gotten");
      blackImage_->SetEnabled(true);
      blackImage_->SetAlpha(BlackAlpha);
      break;
    case LoginBonusItemIconStatus::NotReceived:
      Choose("Empty");
      break;
    case LoginBonusItemIconStatus::None:
      break;
  }
}

void LoginBonusItemIcon::FadeBlack(std::function<void()> then) {
  // Drops a fade still under way, together with its completion step, before the overlay starts
  // again from 0.
  fade_.Clear();
  blackImage_->SetEnabled(true);
  blackImage_->SetAlpha(0);
  Engine::Tweens::Fade(fade_, *blackImage_, BlackAlpha, 0.2F).SetEase(Engine::Ease::Linear).OnComplete(std::move(then));
}

void LoginBonusItemIcon::Choose(std::string trigger) {
  selectAnimationTrigger_ = std::move(trigger);
  // Only the newest choice may wait for the animator; an older wait ends here.
  trigger_.Clear();
  Loop()
      .EveryValueChanged([this] { return animator_->IsInitialized(); })
      .First([](bool isInitialized) { return isInitialized; })
      .Subscribe(trigger_, [this](bool) { animator_->SetTrigger(selectAnimationTrigger_); });
}

void LoginBonusItemIcon::ShowGetAnimation() {
  FadeBlack([this] { animator_->SetTrigger("Get"); });
}

BaseLoginBonusRewardCell* LoginBonusSheet::TodayCell() const {
  for (BaseLoginBonusRewardCell* cell : Cells()) {
    if (cell->IsTodayReward()) return cell;
  }
  // Reached when no day is today's; callers must expect null.
  return nullptr;
}

void LoginBonusSheet::ShowBand(const char* trigger) {
  completeBand_->Object().SetActive(true);
  completeBand_->SetTrigger(trigger);
}

void LoginBonusSheet::LoadBackground(const std::string& name, std::function<void()> then) {
  loading_.Clear();
  // The sheet is built whether or not its picture came.
  backgroundImage_->Load(SpriteAddress::In(SheetFolder, name), {}, loading_.Guard(std::move(then)));
}

}  // namespace Vorlan::Presentation::LoginBonus::View
