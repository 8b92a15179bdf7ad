/*
 * Fills the result slots of a roll and runs their reveal as one long coroutine. GachaResult::Show
 * resets the flags, gives each slot its result and starts Play, which brings the cards in one at a
 * time, shows a grade-up if there is one, then walks through the stones, points and gauges that
 * duplicates gave, and at last shows the buttons. Skip and LaterSkip do not stop Play: they put
 * the slots into their end poses and set a flag, which Play checks after its waits. Slots are
 * reused between rolls, so SetItem has to clear what the last roll left.
 */
#include "Presentation/Menu/GachaMenu/View/GachaResult.h"

#include <algorithm>

#include "Core/Format.h"
#include "Core/FrameLoop.h"
#include "Core/Log.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/CanvasHosts.h"
#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Ui/Canvas.h"

namespace Vorlan::Presentation::Menu::GachaMenu::View {

VORLAN_COMPONENT(AutoCanvasParticlePlayer);
VORLAN_COMPONENT(GachaResultItem);
VORLAN_COMPONENT(GachaResultButtons);
VORLAN_COMPONENT(GachaResult);

using App::Sound::Bgm;
using App::Sound::PlayBgm;
using App::Sound::PlaySe;
using App::Sound::Se;

namespace {

/// How far a flying stone's arc rises above the middle of its way, in world units.
constexpr float RouteHeight = 2;

}  // namespace

// Does nothing unless the object itself carries a UiParticle; a plain particle effect is left
// alone.
void AutoCanvasParticlePlayer::Start() {
  if (!Object().GetComponent<Engine::UiParticle>()) return;
  for (Engine::ParticleSystem* particles : Object().GetComponentsInChildren<Engine::ParticleSystem>()) particles->Play();
}

// Decides which slot state a step of the flow means for this card. Items take part in the entrance
// only and get None for all later steps. For a unit, ShowRarity splits by rarity: 5 gives
// ShowMaxRarity, 4 gives ShowRarity.
GachaResultItem::State GachaResultItem::ConvertState(FlowState flow, bool isItem, int rarity) {
  if (flow == FlowState::In) return isItem ? State::ItemIn : State::UnitIn;
  if (isItem) return State::None;
  switch (flow) {
    case FlowState::ShowRarity:
      return rarity == GachaResult::MAX_RARITY ? State::ShowMaxRarity : State::ShowRarity;
    case FlowState::OverlapAwakingPoint:
      return State::OverlapAwakingPoint;
    case FlowState::OverlapAwakingStone:
      return State::OverlapAwakingStone;
    case FlowState::AwakingStoneEffect:
      return State::AwakingStoneEffect;
    case FlowState::GaugePopUp:
      return State::GaugePopUp;
    case FlowState::GaugeAwakingPoint:
      return State::GaugeAwakingPoint;
    default:
      return State::None;
  }
}

// A slot that has no result yet counts as an item, so it can yield nothing but ItemIn. An empty
// string tells Play and PlayEndFrame to leave the card untouched.
std::string GachaResultItem::StateName(FlowState flow) const {
  const State state = ConvertState(flow, !item_ || item_->IsItem(), rarity_);
  // Each animator state bears the name of the slot state it plays; a state the slot lacks plays nothing.
  if (state == State::None) return "";
  std::string name = EnumName(state);
  return animatorHelper_->Object().Require<Engine::Animator>().HasState(name) ? name : "";
}

// The card's animated part stays hidden although the slot is on; Play or PlayEndFrame switches it
// on when the card's turn comes. Without this the results would be visible before their reveal.
void GachaResultItem::Show() {
  animationRoot_->SetActive(false);
  Object().SetActive(true);
  effectRoot_->SetActive(true);
}

void GachaResultItem::Hide() {
  Object().SetActive(false);
  effectRoot_->SetActive(false);
}

// Prepares a reused slot for a new result. A dummyRarity of -1 means the unit's real rarity;
// another value is shown in its place until SetRarity is called again. A result that is not an
// item must carry a unit, because Unit is dereferenced without a check.
void GachaResultItem::SetItem(const Model::GachaItem& item, int dummyRarity) {
  item_ = item;
  // Effects of the previous roll go first, then the animator is put at the end of the reset state
  // and stopped, so no old pose shows through.
  DestroyEffect();
  gaugeParticle_->Stop();
  animatorHelper_->SetEndFrame(ResetStateName);
  animatorHelper_->Stop();
  for (auto& background : unitBgs_) background.SetActive(false);
  if (item.IsItem()) {
    // Rarity 0 matches no effect template, so ShowEffect does nothing for items.
    rarity_ = 0;
    itemBg_->SetActive(true);
    itemIcon_->Object().SetActive(true);
    itemIcon_->SetIcon(item.Item);
    itemAmount_->SetText(Format("{0}", item.ItemAmount));
    itemAmount_->Object().SetActive(true);
    unitImage_->SetActive(false);
    seriesCrest_->LoadImage("", false);
    for (auto& group : raritieCanvasGroups_) group.SetAlpha(0);
  } else {
    itemBg_->SetActive(false);
    itemIcon_->Object().SetActive(false);
    itemAmount_->Object().SetActive(false);
    SetRarity(dummyRarity == -1 ? item.Unit->RarityStatus().Rarity() : dummyRarity);
    unitImage_->SetActive(true);
    unitImage_->LoadImage(item.Unit->Profile().ResourceId.Value);
    seriesCrest_->LoadImage(item.Unit->Profile().CrestImageName, false);
    if (item.AwakeStoneItem) {
      awakingStoneIcon_->Load({item.AwakeStoneItem->AtlasName(), item.AwakeStoneItem->SpriteName()});
    } else {
      awakingStoneIcon_->SetVisible(false);
    }
  }
  awakingStone_->SetText(Format("{0}", item.RarityItemAmount()));
  awakingPoint_->SetText(Format("{0}", item.AddUnitCoin));
  newIcon_->SetActive(item.IsNew);
  newIconParticle_->SetActive(item.IsNew);
}

// Rarities count from 1 and the lists from 0: rarity 4 switches on unitBgs_[3] and gives the group
// at index 3 alpha 1 and the others 0. A rarity without a background is skipped by the range
// check. The stored value also steers ShowEffect and the choice of ShowMaxRarity.
void GachaResultItem::SetRarity(int rarity) {
  rarity_ = rarity;
  if (rarity >= 1 && rarity <= std::ssize(unitBgs_)) unitBgs_[rarity - 1].SetActive(true);
  for (std::size_t i = 0; i < raritieCanvasGroups_.size(); ++i)
    raritieCanvasGroups_[i].SetAlpha(rarity == static_cast<int>(i) + 1 ? 1 : 0);
  bgAnimatorHelper_->Play(UnitBgAnimationStateName);
}

// Uses the rarity shown at this moment, so a grade-up target still under its dummy rarity 4 gets
// the effect of rarity 4. A missing template means no effect.
void GachaResultItem::ShowEffect() {
  if (rarity_ < 1 || rarity_ > std::ssize(rarityEffectTemplates_) || !rarityEffectTemplates_[rarity_ - 1]) return;
  rarityEffect_ = rarityEffectTemplates_[rarity_ - 1]->Instantiate(*effectRoot_);
}

// Ends at once when the card has no animation for this step, so callers can start it on slots of
// either kind without sorting them first.
Routine GachaResultItem::Play(FlowState flow) {
  const std::string name = StateName(flow);
  if (name.empty()) co_return;
  if (flow == FlowState::In) PlaySe(sounds_, Se::GachaCrestIn);
  animationRoot_->SetActive(true);
  Object().SetActive(true);
  co_await animatorHelper_->PlayToEnd(name);
}

// Puts the card where Play would have left it, without sound or waiting. The roots are switched on
// here too, because a skipped card may never have been played.
void GachaResultItem::PlayEndFrame(FlowState flow) {
  const std::string name = StateName(flow);
  if (name.empty()) return;
  animationRoot_->SetActive(true);
  Object().SetActive(true);
  animatorHelper_->SetEndFrame(name);
  animatorHelper_->Stop();
}

// Leaves a background alone when its animation has already ended; a running one jumps to the keep
// state.
void GachaResultItem::SkipBgAnimation() {
  if (!bgAnimatorHelper_->IsPlaying()) return;
  bgAnimatorHelper_->SetEndFrame(UnitBgKeepStateName);
  bgAnimatorHelper_->Stop();
}

// Levels 1 to 5 add up, and higher levels have one icon each: level 3 shows icons 0, 1 and 2,
// level 7 shows icon 6 alone, level 0 shows none. A rate that is NaN or infinite fills the gauge,
// and other rates are clamped to 0 to 1.
void GachaResultItem::SetAwakingGauge(int level, float rate) {
  constexpr int PlainLevels = 5;
  for (int i = 0; i < std::ssize(awakingGaugeLevelIcons_); ++i) {
    const bool isShown = i < PlainLevels ? i < level && level <= PlainLevels : i == level - 1;
    awakingGaugeLevelIcons_[i].SetActive(isShown);
  }
  awakingGauge_->SetFillAmount(std::isfinite(rate) ? std::clamp(rate, 0.0F, 1.0F) : 1.0F);
}

// Splits the time evenly over the levels touched. From level 2 at 0.4 to level 4 at 0.3 in 1
// second takes three steps of a third of a second: 0.4 to 1, 0 to 1, then 0 to 0.3.
Routine GachaResultItem::PlayAwakingGauge(int beforeLevel, float beforeRate, int afterLevel, float afterRate, float duration) {
  const int steps = afterLevel - beforeLevel + 1;
  for (int step = 0; step < steps; ++step) {
    const float from = step == 0 ? beforeRate : 0.0F;
    const float to = steps == 1 ? afterRate : step == steps - 1 ? afterRate : 1.0F;
    const float stepTime = duration / static_cast<float>(steps);
    awakingGauge_->PlayAnimation(from, to, stepTime);
    co_await Next(Loop().Timer(stepTime));
    // A full gauge moves the icons up a level and empties the bar before the next step starts from
    // 0.
    if (to == 1.0F) {
      SetAwakingGauge(beforeLevel + step + 1, 0);
      gaugeParticle_->Play();
    }
  }
  // Sets the exact end values. It also covers a last step that ended full: the icons set just
  // above are replaced without a wait in between.
  SetAwakingGauge(afterLevel, afterRate);
}

Routine GachaResultItem::ShowTrailEffect() {
  if (trailEffectTemplate_.size() == 0 || !trailEffectTemplate_[0]) co_return;
  auto& trail = trailEffectTemplate_[0]->Instantiate(*trailEffectRoot_);
  trail.SetLocalPosition({});
  trail.SetActive(true);
  trailEffect_ = trail;
  co_await Next(Loop().After());
}

// Moves x and y along the curve and keeps the z of the start, so the trail stays at its own depth.
// After landing it rests for 0.2 seconds and is then removed.
Routine GachaResultItem::MoveTrailEffect(Vector3 target, float duration) {
  auto* trail = trailEffect_.Get();
  if (!trail) co_return;
  const Vector3 start = trail->Position();
  float t = 0;
  // A trail that another skip has removed ends the flight, and the flight ends at its time even when z differs.
  while (t < duration) {
    trail = trailEffect_.Get();
    if (!trail) co_return;
    const Vector3 at = CalRouteCurve(start, target, duration > 0 ? t / duration : 1);
    trail->SetPosition({at.x, at.y, start.z});
    t = std::min(duration, t + Loop().DeltaTime());
    co_await Next(Loop().After());
  }
  if ((trail = trailEffect_.Get())) trail->SetPosition({target.x, target.y, start.z});
  co_await Next(Loop().Timer(0.2F));
  HideTrailEffect();
}

float GachaResultItem::RouteRise() {
  // An overlay's objects stand in screen pixels, where a world unit is as many canvas units as a picture has pixels to it.
  auto* canvas = Object().GetComponentInParent<Engine::Canvas>();
  if (!canvas || !canvas->Root().IsOverlay()) return RouteHeight;
  return RouteHeight * Engine::PixelsPerUnit * canvas->Root().ScaleFactor();
}

// A quadratic Bezier curve, found by blending three times. The rise applies to the control point,
// and the curve itself reaches half of it: from (0, 0) to (4, 0) with a rise of 2 the control
// point is (2, 2), and t = 0.5 gives (2, 1).
Vector3 GachaResultItem::CalRouteCurve(Vector3 start, Vector3 end, float t) {
  t = std::clamp(t, 0.0F, 1.0F);
  const auto lerp = [](Vector3 a, Vector3 b, float k) {
    return Vector3{a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k, a.z + (b.z - a.z) * k};
  };
  Vector3 control = lerp(start, end, 0.5F);
  control.y += RouteRise();
  return lerp(lerp(start, control, t), lerp(control, end, t), t);
}

// Can be called again without harm to state: the handle is cleared, so a second call finds nothing
// to destroy. MoveTrailEffect notices the loss through the same handle.
void GachaResultItem::HideTrailEffect() {
  if (auto* trail = trailEffect_.Get()) trail->Destroy();
  trailEffect_ = nullptr;
}

void GachaResultItem::DestroyEffect() {
  if (auto* effect = rarityEffect_.Get()) effect->Destroy();
  rarityEffect_ = nullptr;
  HideTrailEffect();
}

void GachaResultButtons::Awake() {
  // The cost sent by the button is ignored; what goes out is the one kept by Setup. Without a kept
  // cost a tap emits nothing.
  gachaButton_->OnTapped().Subscribe(lifetime_, [this](const Model::GachaCost&) {
    if (gachaCost_) gacha_.OnNext(*gachaCost_);
  });
}

void GachaResultButtons::Setup(bool isGachaButton, const std::optional<Model::GachaCost>& cost,
                               const Model::UserGachaCost& userCost, bool isAdSkip) {
  if (isGachaButton && cost) gachaButton_->SetUp(*cost, userCost, isAdSkip);
  gachaButton_->Object().SetActive(isGachaButton);
  gachaCost_ = cost;
}

void GachaResultButtons::Show() {
  Object().SetActive(true);
  shown_.OnNext();
}

void GachaResult::Awake() {
  acquireCloseUp_->Object().SetActive(false);
  awakingLevelUp_->Object().SetActive(false);
  gradeUpAnimator_->Object().SetActive(false);
  skipButton_->OnClick().Subscribe(lifetime_, [this] { Skip(); });
  laterSkipButton_->OnClick().Subscribe(lifetime_, [this] { LaterSkip(); });
}

void GachaResult::Show(const Model::GachaResultPtr& result, bool isSkip, bool isAdSkip,
                       std::function<void()> reviewRequestCallback) {
  // Both skip flags must be cleared before Play starts, or the new roll would inherit the skip of
  // the last one.
  PlayBgm(sounds_, Bgm::GachaResult, {.IsFadeOut = true});
  isSkip_ = false;
  isLaterSkip_ = false;
  gachaResultButtons_->Hide();
  laterSkipButton_->Object().SetActive(false);
  for (auto& view : views_) view.SetActive(true);
  skipButton_->Object().SetActive(true);
  Slots slots;
  const auto& confirmed = result->ConfirmedProbabillity;
  for (int i = 0; i < std::ssize(resultItems_); ++i) {
    auto& slot = resultItems_[i];
    // A roll smaller than the slot list leaves the rest hidden. The shown slots are added in order
    // and without gaps, so slot i holds result i, and Play can use TargetIndex on its slot list.
    if (i >= std::ssize(result->GachaItems)) {
      slot.Hide();
      continue;
    }
    slot.Show();
    // The target of a grade-up goes in disguised as rarity 4; Play gives it its real rarity after
    // the grade-up animation.
    const bool isGradeUp = confirmed && confirmed->RarityTable.IsGradeUp && i == confirmed->TargetIndex;
    slot.SetItem(result->GachaItems[i], isGradeUp ? 4 : -1);
    slots.push_back(&slot);
  }
  if (result->GachaItems.size() > resultItems_.size())
    Log::Warning("A roll drew {} results, and only {} are shown.", result->GachaItems.size(), resultItems_.size());
  // A roll made with a wished unit whose GachaInfo names none (id 0) gets no button to roll again,
  // whatever the player can pay.
  const bool lostWish = result->WishUnitId != 0 && result->GachaInfo.WishUnit.UnitId() == 0;
  const bool isGachaButton =
      !lostWish && result->GachaCost && result->GachaCost->IsGachaButtonActive(result->UserGachaCost.Amount);
  gachaResultButtons_->Setup(isGachaButton, result->GachaCost, result->UserGachaCost, isAdSkip);
  Core::Start(playing_.Renew(), Play(std::move(slots), result, isSkip, std::move(reviewRequestCallback)));
}

void GachaResult::Hide() {
  PlayBgm(sounds_, Bgm::Home, {.IsFadeOut = true});
  for (auto& view : views_) view.SetActive(false);
}

// Compares fields, since the address of a slot's copy would never equal that of a target. Copies
// of one unit are told apart by their before and after amounts. A null item matches nothing.
bool GachaResult::Contains(const Model::GachaResult::Targets& targets, const Model::GachaItem* item) {
  return item && std::ranges::any_of(targets, [item](const Model::GachaItem* target) {
           // The slots hold copies of the result's entries, so they are matched by place in the roll.
           return target->ItemType == item->ItemType && target->UnitId() == item->UnitId() &&
                  target->BeforeRarityItemAmount == item->BeforeRarityItemAmount &&
                  target->AfterRarityItemAmount == item->AfterRarityItemAmount && target->IsNew == item->IsNew &&
                  target->AddUnitCoin == item->AddUnitCoin;
         });
}

// Polls the close-up until it is closed, so Skip can end this wait simply by closing it.
Routine GachaResult::WaitCloseUp(const Domain::Unit::Model::UnitPtr& unit, bool isNew, const std::string& line) {
  acquireCloseUp_->Setup(unit, isNew, line);
  while (acquireCloseUp_->IsOpen()) co_await Next(Loop().After());
}

// The slot list, the result and the callback are taken by value because the coroutine runs on
// after Show has returned. The references taken below point into that result.
Routine GachaResult::Play(Slots slots, Model::GachaResultPtr result, bool isSkip, std::function<void()> reviewRequestCallback) {
  gachaResult_ = result;
  activeResultItems_ = slots;
  const auto gaugeTargets = result->GetAwakingGaugeTargets();
  const auto pointTargets = result->GetAwakingPointTargets();
  const auto stoneTargets = result->GetAwakingStoneTargets();
  const auto stoneEffectTargets = result->GetAwakingStoneEffectTargets();
  const auto& items = result->GachaItems;
  const bool isAllItems = std::ranges::all_of(items, [](const Model::GachaItem& item) { return item.IsItem(); });
  const bool isAllNewUnits =
      std::ranges::all_of(items, [](const Model::GachaItem& item) { return !item.IsItem() && item.IsNew; });
  const auto& confirmed = result->ConfirmedProbabillity;
  const bool isGradeUp = confirmed && confirmed->RarityTable.IsGradeUp;
  const int targetIndex = confirmed ? confirmed->TargetIndex : 0;
  // Must come after activeResultItems_ is set, as Skip poses those slots. With isSkip_ set, the
  // loop below is passed over and the flow goes on with the grade-up and the later steps.
  if (isSkip) Skip();
  co_await Next(Loop().Timer(1));
  PlaySe(sounds_, slots.size() == 1 ? Se::GachaCrestOpenSingle : Se::GachaCrestOpenMulti);
  // Looks at the unit's real rarity, not the one the slot displays, so a disguised grade-up target
  // counts as well.
  const bool isReview = std::ranges::any_of(slots, [](const GachaResultItem* slot) {
    const auto* item = slot->GachaItem();
    return item && item->Unit && item->Unit->RarityStatus().Rarity() == MAX_RARITY;
  });

  for (int i = 0; i < std::ssize(slots) && !isSkip_; ++i) {
    const auto& item = *slots[i]->GachaItem();
    if (item.Unit) {
      // The grade-up target gets a close-up here only when it is new, and without its line; the
      // line is kept for the close-up after the grade-up.
      if (isGradeUp && i == targetIndex) {
        if (item.IsNew) {
          co_await WaitCloseUp(item.Unit, true, "");
          co_await Next(Loop().Timer(0.2F));
        }
      } else if (item.IsNew || item.Unit->RarityStatus().Rarity() == MAX_RARITY) {
        co_await WaitCloseUp(item.Unit, item.IsNew, item.UnitRaritySerifText);
        co_await Next(Loop().Timer(0.2F));
      }
    }
    // The player may have skipped during a close-up. Skip has then posed all slots at the end of
    // their entrance, and playing it again would undo that.
    if (isSkip_) break;
    slots[i]->ShowEffect();
    // Started without waiting for its end, so the next card can follow after half a second while
    // this one still moves.
    slots[i]->StartRoutine(slots[i]->Play(GachaResultItem::FlowState::In));
    co_await Next(Loop().Timer(0.5F));
  }
  skipButton_->Object().SetActive(false);

  // Items have no rarity and bring no awakenings, so a roll of items alone goes straight to the
  // buttons.
  if (!isAllItems) {
    co_await Next(Loop().Timer(0.2F));
    if (isGradeUp) {
      gradeUpAnimator_->Object().SetActive(true);
      co_await gradeUpAnimator_->PlayToEnd("RaisingOfStatus");
      gradeUpAnimator_->Object().SetActive(false);
      if (targetIndex >= 0 && targetIndex < std::ssize(slots)) {
        const auto& item = *slots[targetIndex]->GachaItem();
        if (item.Unit) {
          // Has to happen before the ShowRarity step below, which picks its animation by the
          // slot's rarity: a change from 4 to 5 makes it play ShowMaxRarity.
          slots[targetIndex]->SetRarity(item.Unit->RarityStatus().Rarity());
          co_await WaitCloseUp(item.Unit, item.IsNew, item.UnitRaritySerifText);
        }
      }
      co_await Next(Loop().Timer(1));
    }
    for (auto* slot : slots) slot->StartRoutine(slot->Play(GachaResultItem::FlowState::ShowRarity));

    // New units alone leave nothing to convert. A single item in the roll makes this false, and
    // the steps below then simply find no targets for it.
    if (!isAllNewUnits) {
      laterSkipButton_->Object().SetActive(true);
      co_await Next(Loop().Timer(2));
      // Stays false when the player skips during the first two seconds, and then the trail and
      // gauge steps are passed over as a whole.
      bool isStoneFlow = false;
      if (!isLaterSkip_) {
        for (auto* slot : slots) {
          // Stones go before points. A slot that is a target of both shows its stones now and its
          // points near the end, in GaugeAwakingPoint.
          if (Contains(stoneTargets, slot->GachaItem())) {
            slot->StartRoutine(slot->Play(GachaResultItem::FlowState::OverlapAwakingStone));
            isStoneFlow = true;
          } else if (Contains(pointTargets, slot->GachaItem())) {
            slot->StartRoutine(slot->Play(GachaResultItem::FlowState::OverlapAwakingPoint));
          }
        }
        co_await Next(Loop().Timer(2));
      }
      if (isStoneFlow) {
        if (!isLaterSkip_) {
          for (auto* slot : slots) {
            if (!Contains(stoneEffectTargets, slot->GachaItem())) continue;
            slot->StartRoutine(slot->Play(GachaResultItem::FlowState::AwakingStoneEffect));
            slot->StartRoutine(slot->ShowTrailEffect());
          }
          co_await Next(Loop().Timer(1.5F));
          if (!isLaterSkip_) {
            for (auto* slot : slots) {
              if (!Contains(stoneEffectTargets, slot->GachaItem())) continue;
              const auto unitId = slot->GachaItem()->UnitId();
              // The trail flies to the slot of the same unit that shows the gauge, which may be
              // another slot than the one it starts from.
              const auto gauge = std::ranges::find_if(slots, [&](const GachaResultItem* other) {
                return other->GachaItem()->UnitId() == unitId && Contains(gaugeTargets, other->GachaItem());
              });
              if (gauge != slots.end()) slot->StartRoutine(slot->MoveTrailEffect((*gauge)->GaugePosition(), 0.3F));
            }
          }
        }
        // Covers the flight: 0.3 seconds on the way and 0.2 at rest make 0.5, so the trails are
        // gone when the gauges pop up.
        co_await Next(Loop().Timer(0.5F));
        if (!isLaterSkip_) {
          // Keeps only slots whose amount was found, which is why the second lookup below is used
          // without a null check.
          Slots gauges;
          for (auto* slot : slots) {
            if (!Contains(gaugeTargets, slot->GachaItem())) continue;
            const auto* amount = result->GetRarityItemAmount(slot->GachaItem()->UnitId());
            if (!amount) continue;
            // The old level is set before the pop-up, so the gauge appears as it was and fills up
            // afterwards.
            slot->SetAwakingGauge(amount->BeforeLevel, amount->BeforeRate);
            slot->StartRoutine(slot->Play(GachaResultItem::FlowState::GaugePopUp));
            gauges.push_back(slot);
          }
          co_await Next(Loop().Timer(2));
          if (!isLaterSkip_) {
            for (auto* slot : gauges) {
              const auto* amount = result->GetRarityItemAmount(slot->GachaItem()->UnitId());
              slot->StartRoutine(
                  slot->PlayAwakingGauge(amount->BeforeLevel, amount->BeforeRate, amount->AfterLevel, amount->AfterRate, 1));
            }
            co_await Next(Loop().Timer(1.5F));
          }
        }
      }
      // Level-ups are shown one after another, even after a later skip.
      for (const auto& amount : result->UnitRarityItemAmounts) {
        if (!amount.IsLevelUp()) continue;
        awakingLevelUp_->Setup(amount.ResourceId, amount.BeforeLevel, amount.AfterLevel);
        co_await awakingLevelUp_->Play();
      }
      laterSkipButton_->Object().SetActive(false);
      for (auto* slot : slots) {
        if (Contains(stoneTargets, slot->GachaItem()) && Contains(pointTargets, slot->GachaItem()))
          slot->StartRoutine(slot->Play(GachaResultItem::FlowState::GaugeAwakingPoint));
      }
    }
  }

  co_await Next(Loop().Timer(1));
  // The callback may be empty. It runs once, before the buttons appear, and only when a unit of
  // the highest rarity was shown.
  if (isReview && reviewRequestCallback) reviewRequestCallback();
  gachaResultButtons_->Show();
}

// Ends the entrance of all cards at once, including those Play has not reached. The guard makes a
// second call do nothing. There is no wait in here, so Play sees the closed close-up and the flag
// together when it resumes.
void GachaResult::Skip() {
  if (isSkip_) return;
  acquireCloseUp_->Close();
  for (auto* slot : activeResultItems_) {
    slot->PlayEndFrame(GachaResultItem::FlowState::In);
    slot->SkipBgAnimation();
  }
  isSkip_ = true;
  skipButton_->Object().SetActive(false);
}

// Puts each slot where the awakening steps would have left it, choosing between stone and point in
// the same order as Play.
void GachaResult::LaterSkip() {
  if (isLaterSkip_ || !gachaResult_) return;
  const auto gaugeTargets = gachaResult_->GetAwakingGaugeTargets();
  const auto pointTargets = gachaResult_->GetAwakingPointTargets();
  const auto stoneTargets = gachaResult_->GetAwakingStoneTargets();
  const auto stoneEffectTargets = gachaResult_->GetAwakingStoneEffectTargets();
  // Only the slots in use hold a result of this roll.
  for (auto* slot : activeResultItems_) {
    const auto* item = slot->GachaItem();
    if (Contains(stoneTargets, item)) {
      slot->PlayEndFrame(GachaResultItem::FlowState::OverlapAwakingStone);
    } else if (Contains(pointTargets, item)) {
      slot->PlayEndFrame(GachaResultItem::FlowState::OverlapAwakingPoint);
    }
    if (Contains(stoneEffectTargets, item)) slot->PlayEndFrame(GachaResultItem::FlowState::AwakingStoneEffect);
    if (Contains(gaugeTargets, item)) {
      if (const auto* amount = gachaResult_->GetRarityItemAmount(item->UnitId())) {
        // Jumps straight to the final level and rate; the steps in between are not shown.
        slot->SetAwakingGauge(amount->AfterLevel, amount->AfterRate);
        slot->PlayEndFrame(GachaResultItem::FlowState::GaugePopUp);
      }
    }
    slot->HideTrailEffect();
  }
  isLaterSkip_ = true;
  laterSkipButton_->Object().SetActive(false);
}

}  // namespace Vorlan::Presentation::Menu::GachaMenu::View
