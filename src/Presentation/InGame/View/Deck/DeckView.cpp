/*
 * Fills in hero icons, turns presses on deck icons into gesture streams, and keeps a hidden bar's
 * pictures ready. A press passes from OnPointerDown through Update and OnDrag to OnPointerUp,
 * which share isHold_ and holdCounter_; a long press or a drag clears isHold_, so the release that
 * follows is no tap. The icon only reports gestures and places no hero itself; it learns of a
 * placement from the spawner's stream, which sets isSpawn_. DeckView makes the icons from the
 * deck's units, and its Hide and Show start and stop the rehearsal of their pixels.
 */
#include "Presentation/InGame/View/Deck/DeckView.h"

#include <cmath>
#include <utility>

#include "Core/Format.h"
#include "Domain/InGame/Model/Ally/AllyUnit.h"
#include "Domain/InGame/Model/Skill/SpecialSkill.h"
#include "Engine/Device/Toast.h"
#include "Engine/Graphics/PicturesAhead.h"
#include "Engine/Ui/Canvas.h"

namespace Vorlan::Presentation::InGame::View {

VORLAN_COMPONENT(DraggableAllyIcon);
VORLAN_COMPONENT(DeckView);

namespace {

// The fraction is cut off, not rounded: a cost of 12.9 reads 12.
std::string WholeCost(const Battle::ICostPaid& cost) { return std::to_string(static_cast<int>(cost.Value())); }

}  // namespace

void AllyIcon::Construct(Service::IUnitResourceLoader& loader, const Battle::IDeck& deck) {
  loader_ = &loader;
  deck_ = &deck;
}

// Does nothing until Construct has given a loader. Each call renews the lifetime that the load
// runs under, so that a slow load for an earlier hero does not put its face over the newer one.
void AllyIcon::SetIcon(const Battle::ResourceId& resourceId) {
  if (!loader_) return;
  Vorlan::Start(iconLoad_.Renew(),
                loader_->LoadAllyUnitIconAsync(resourceId, [this](const auto& sprite) { iconImage_->SetSprite(sprite); }));
}

void AllyIcon::SetAttribute(Battle::UnitAttribute attribute) { attribute_->SetAttribute(attribute); }

void AllyIcon::SetFrameColor(Battle::UnitAttribute attribute) {
  if (!frameImage_) return;
  frameImage_->Object().SetActive(true);
  frameImage_->SetColor(Battle::GetColor(attribute));
}

void AllyIcon::SetCostText(const std::string& text) { costText_->SetText(text); }

void AllyIcon::SetUnit(const Battle::IAllyUnit& ally) {
  SetIcon(ally.ResourceId());
  // Cost and class come from the deck's entry; when the deck has none for this index, both keep
  // what they showed before.
  if (const Battle::IDeckUnit* deckUnit = deck_ ? deck_->Get(ally.Index()) : nullptr) {
    SetCostText(WholeCost(deckUnit->Cost()));
    SetClassIcon(deckUnit->Status().ClassStatus.Level(), deckUnit->Status().ClassStatus.ImageName());
  }
  SetAttribute(ally.UnitAttribute());
  SetFrameColor(ally.UnitAttribute());
}

void AllyIcon::SetBaseUnit(const Battle::IDeckUnit& deckUnit) {
  SetIcon(deckUnit.ResourceId());
  SetCostText(Format("{0}", deckUnit.Cost().Value()));
  SetClassIcon(deckUnit.Status().ClassStatus.Level(), deckUnit.Status().ClassStatus.ImageName());
  SetAttribute(deckUnit.UnitAttribute());
  SetFrameColor(deckUnit.UnitAttribute());
}

void DraggableAllyIcon::Construct(const Services& services) {
  AllyIcon::Construct(services.loader, services.deck);
  use_.emplace(services);
}

bool DraggableAllyIcon::CanSpawn() const {
  return deckUnit_ && use_ && use_->playerCost.Enough(deckUnit_->Cost()) && !deckUnit_->CoolTime().Value().IsInCoolTime();
}

// CanSpawn goes first: it is false while use_ is empty, which lets the rest read use_ unchecked.
bool DraggableAllyIcon::CanSpawnOperation() const {
  return CanSpawn() && !isSpawn_ && !use_->allyDrag.IsDragging().Value() && !use_->allyTapSpawn.IsSelectMode().Value();
}

bool DraggableAllyIcon::IsInputOn() const { return use_ && use_->inputEnable.Enabled().Value(); }

void DraggableAllyIcon::SetUnit(const Battle::IDeckUnit& deckUnit) {
  // Ends the subscriptions made for the previous hero, whose callbacks would otherwise go on
  // changing this icon.
  unitLifetime_.Clear();
  deckUnit_ = &deckUnit;
  SetBaseUnit(deckUnit);
  Object().SetName(Format("AllyIcon{0}", deckUnit.UnitId().Value()));
  SetCostText(WholeCost(deckUnit.Cost()));
  deckUnit.CoolTime().Subscribe(unitLifetime_, [this](const Battle::CoolTime& coolTime) {
    RefreshGrayFilter();
    // Rounded up, so that 0.3 seconds left reads 1 and not 0.
    coolTimeText_->SetText(std::to_string(CeilToInt(coolTime.RemainingSeconds())));
    coolTimeGaugeObj_->SetActive(coolTime.IsInCoolTime());
    coolTimeText_->Object().SetActive(coolTime.IsInCoolTime());
    coolTimeGauge_->SetFillAmount(coolTime.Normalize());
  });
  // Construct has to come before SetUnit: without services the icon follows the cool time but
  // neither the cost nor the spawns.
  if (!use_) return;
  use_->playerCost.Cost().Subscribe(unitLifetime_, [this] { RefreshGrayFilter(); });
  use_->allySpawner.OnSpawnedUnit()
      .Where([this](Battle::IAllyUnit* ally) { return ally->Index() == deckUnit_->Index(); })
      .Subscribe(unitLifetime_, [this](Battle::IAllyUnit* ally) {
        ally->OnDespawned().Subscribe(unitLifetime_, [this] {
          SetCostText(WholeCost(deckUnit_->Cost()));
          isSpawn_ = false;
          activeIconObj_->SetActive(false);
          specialSkillIconObj_->SetActive(false);
          RefreshGrayFilter();
        });
        if (const Battle::ISpecialSkill* skill = ally->SpecialSkill()) {
          skill->Enabled().Subscribe(unitLifetime_, [this](bool ready) { specialSkillIconObj_->SetActive(ready && isSpawn_); });
        }
        activeIconObj_->SetActive(true);
        isSpawn_ = true;
        // Read again now that isSpawn_ is set: a value delivered during the subscription above
        // would have met isSpawn_ still false and left the mark off.
        if (const Battle::ISpecialSkill* skill = ally->SpecialSkill()) specialSkillIconObj_->SetActive(skill->Enabled().Value());
        RefreshGrayFilter();
      });
}

void DraggableAllyIcon::RefreshGrayFilter() {
  if (!deckUnit_) return;
  const bool isShort = use_ && !use_->playerCost.Enough(deckUnit_->Cost());
  grayFilter_->SetActive(isShort || deckUnit_->CoolTime().Value().IsInCoolTime() || isSpawn_);
}

void DraggableAllyIcon::OnPointerDown(const Engine::PointerEvent& event) {
  if (!IsInputOn()) return;
  isHold_ = true;
  isDragRefused_ = false;
  pointerDownPosition_ = event.position;
  holdCounter_ = 0;
  if (CanSpawnOperation() && !IsFunctionClose_Drag()) onPressToDrag_.OnNext();
}

void DraggableAllyIcon::Update() {
  if (!isHold_) return;
  // Keeps the time before this frame beside the time after it, so that crossing TapTime is seen in
  // one frame only: 0.19 to 0.21 reports it, 0.21 to 0.23 does not. The count runs even where long
  // presses are closed, since OnPointerUp still needs it to tell a tap.
  const float held = std::exchange(holdCounter_, holdCounter_ + Loop().UnscaledDeltaTime());
  if (IsFunctionClose_LongPress()) return;
  if (held <= TapTime && holdCounter_ > TapTime) onPressToLongPress_.OnNext();
  if (holdCounter_ >= HoldTime) {
    isHold_ = false;
    holdCounter_ = 0;
    onLongPress_.OnNext();
  }
}

void DraggableAllyIcon::OnDrag(const Engine::PointerEvent& event) {
  if (!IsInputOn()) {
    // The hold is given up for good: input that comes back during the same press does not revive
    // it.
    isHold_ = false;
    return;
  }
  if (CanSpawnOperation() && isHold_ && Distance(event.position, pointerDownPosition_) >= DragThreshold) {
    if (!IsFunctionClose_Drag()) {
      // Cleared before the report, so that one press starts one drag and its release is no tap.
      isHold_ = false;
      holdCounter_ = 0;
      onDragStart_.OnNext();
    } else if (!std::exchange(isDragRefused_, true)) {
      // The press goes on as it was; only the player learns why the hero does not follow the finger.
      Engine::Toast::Show(GetStage(), DragClosedText);
    }
  }
}

void DraggableAllyIcon::OnPointerUp(const Engine::PointerEvent&) {
  // A finger lifted while input is off ends the press all the same: it neither taps nor, later, becomes a long press.
  if (IsInputOn() && isHold_ && holdCounter_ <= TapTime) {
    // A hero on the field can be tapped whatever its cost or cool time; only placing one asks for
    // CanSpawnOperation.
    if (isSpawn_) {
      onTap_.OnNext();
    } else if (CanSpawnOperation()) {
      onTapSpawnStart_.OnNext();
    }
  }
  isHold_ = false;
  holdCounter_ = 0;
}

void DeckView::Construct(const Service::InGameObjectTemplateInstantiater& instantiater, const Battle::IDeck& deck) {
  for (const auto& deckUnit : deck.DeckUnits()) {
    auto* icon = instantiater.InstantiatePrefabForComponent<DraggableAllyIcon>(*allyIconTemplate_, &*allyIconsParent_);
    if (!icon) continue;
    icon->Object().SetActive(true);
    icon->SetUnit(*deckUnit);
    allyIcons_.push_back(icon);
  }
}

void DeckView::Show() {
  hidden_.Clear();
  if (!animator_) return;
  // Withdraws a Hide that the animator has not yet taken up, which could otherwise close the bar
  // again after it opens.
  animator_->ResetTrigger("Hide");
  animator_->SetTrigger("Open");
}

void DeckView::Hide() {
  if (!animator_) return;
  animator_->ResetTrigger("Open");
  animator_->SetTrigger("Hide");
  Vorlan::Start(hidden_.Renew(), KeepIconsReady());
}

// A faded bar draws nothing, and pixels that no frame draws go after the cache's idle rule: the icons are rehearsed, unfaded,
// well within it, which keeps their pixels and makes none anew. Each hiding rehearses them at once, so that a bar hidden again
// and again, as the player goes from hero to hero, keeps them too.
Routine DeckView::KeepIconsReady() {
  constexpr int Period = static_cast<int>(Engine::PicturesAhead::KeptUndrawnFrames / 2);
  // Has no end of its own: it stops when Show clears hidden_, or when the next Hide renews it.
  for (;;) {
    Engine::PrefetchSubtree(*allyIconsParent_);
    co_await Next(Loop().After(Period));
  }
}

}  // namespace Vorlan::Presentation::InGame::View
