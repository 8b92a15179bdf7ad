/*
 * Fills a unit's icon and reports touches on it. SetUnit stores the unit before it shows, hides or
 * loads pictures, and a tap or a long press reads that stored unit at the moment of the touch, so
 * neither needs a new subscription when the unit changes.
 */
#include "Presentation/Unit/View/UnitIcon.h"

#include "Domain/Unit/Model/AssetPaths.h"
#include "Engine/Ui/Button.h"
#include "Presentation/Common/View/LongPress.h"

namespace Vorlan::Presentation::Unit::View {

VORLAN_COMPONENT(UnitIcon);
VORLAN_COMPONENT(UnisonUnitIcon);

void UnitIcon::Awake() {
  if (auto* button = Object().GetComponent<Engine::Button>())
    button->OnClick().Subscribe(lifetime_, [this] { tapped_.OnNext(unit_); });
  Common::View::OpenOnLongPress(*this, [this] {
    // The local copy still points at the same unit should Open lead to SetUnit on this icon.
    if (const UnitPtr unit = unit_) unit->Open();
    return unit_ != nullptr;
  });
}

void UnitIcon::SetUnit(UnitPtr unit) {
  unit_ = std::move(unit);
  SetActive(unit_ != nullptr);
  // Null ends here: the last pictures are hidden, not replaced.
  if (!unit_) return;
  const UnitAttribute attribute = unit_->Status().Attribute();
  icon_->Load(Domain::Unit::Model::AssetPaths::UnitIcon(unit_->Profile().ResourceId));
  attribute_->SetAttribute(attribute);
  if (backgroundAttribute_) backgroundAttribute_->SetAttribute(attribute);
  classIcon_->SetClass(unit_->ClassStatus());
  SetFrameColor(attribute);
}

void UnitIcon::SetActive(bool isActive) {
  icon_->SetVisible(isActive);
  attribute_->SetActive(isActive);
  classIcon_->SetActive(isActive);
  if (attackTypeIcon_) attackTypeIcon_->SetActive(isActive);
  if (backgroundAttribute_) backgroundAttribute_->SetActive(isActive);
  if (frame_) frame_->SetActive(isActive);
}

void UnitIcon::SetFrameColor(UnitAttribute attribute) {
  if (!frame_) return;
  // Turns the frame on even after SetEmpty, so a caller who wants it hidden must call
  // SetActive(false) afterwards.
  frame_->SetActive(true);
  frame_->SetColor(FrameColor(attribute));
}

void UnisonUnitIcon::SetUnit(const UnitPtr& unit) {
  unitIcon_->SetUnit(unit);
  costText_->SetText(unit ? std::to_string(unit->TotalStatus().Cost()) : "");
}

}  // namespace Vorlan::Presentation::Unit::View
