/*
 * Draws the status of one gadget: the pages copy its fields into labels and images, and the
 * sub-skill page hands each of its slots to a slot widget. A tap goes from the slot's button to
 * the page, which publishes the slot's index. That page keeps the gadget so that it can redraw the
 * slots later; the others only show what they were last given.
 */
#include "Presentation/Gadget/View/GadgetStatusViews.h"

#include "Core/Format.h"

namespace Vorlan::Presentation::Gadget::View {

VORLAN_COMPONENT(GadgetLargeIcon);
VORLAN_COMPONENT(GadgetSubSkillScrollItem);
VORLAN_COMPONENT(GadgetSubSkillSlot);
VORLAN_COMPONENT(GadgetStatusSubViewBase);
VORLAN_COMPONENT(GadgetProfile);
VORLAN_COMPONENT(GadgetMainSkill);
VORLAN_COMPONENT(GadgetDetail);
VORLAN_COMPONENT(GadgetSubSkill);

void GadgetLargeIcon::LoadImage(const std::string& imageName) {
  icon_->Load({Format(IconPathFormat, imageName), Format(IconNameFormat, imageName)});
}

void GadgetSubSkillScrollItem::Awake() {
  // The row is its own button, unless the template names another or none.
  auto* button = button_ ? &*button_ : Object().GetComponent<Engine::Button>();
  // The sub-skill is read at the time of the tap, so one subscription serves every later
  // `SetSubSkill`.
  if (button) button->OnClick().Subscribe(lifetime_, [this] { clicked_.OnNext(subSkill_); });
}

void GadgetSubSkillScrollItem::SetSubSkill(const GadgetSubSkillPtr& subSkill) {
  subSkill_ = subSkill;
  // Null is remembered but draws nothing: the old texts stay until the caller hides the row.
  if (!subSkill) return;
  // Rank 1 takes style 0. Rank 0 would give -1, which becomes a huge unsigned value, so the single
  // bound check below rejects both ends.
  const auto index = static_cast<std::size_t>(static_cast<int>(subSkill->Rank) - 1);
  if (index < baseRarityMaterials_->size()) baseImage_->SetStyle((*baseRarityMaterials_)[index]);
  skillName_->SetText(subSkill->Name);
  skillDetail_->SetText(subSkill->EffectDetail);
  amount_->SetText(FormatNumber(subSkill->Amount, "N0"));
  newIconObject_->SetActive(subSkill->IsNew);
  Object().SetName(Format("SubSkill{0}", EnumName(subSkill->Rank)));
}

void GadgetSubSkillSlot::SetSlot(const Domain::Gadget::Model::Slot& slot) {
  const bool isLock = slot.IsLock();
  lockRoot_->SetActive(isLock);
  // These two follow the content and not the lock, so a locked slot without a sub-skill shows the
  // lock and the empty place together.
  setRoot_->SetActive(!slot.IsEmpty());
  emptyRoot_->SetActive(slot.IsEmpty());
  button_->SetInteractable(!isLock);
  releaseCondition_->SetText(std::to_string(slot.ReleaseRank));
  // A locked slot hides its row even when it holds a sub-skill.
  if (slot.IsEmpty() || isLock) return subSkill_->Hide();
  subSkill_->SetSubSkill(slot.SubSkill);
  subSkill_->HideAmount();
  subSkill_->Show();
}

void GadgetSubSkillSlot::SetMissing() {
  lockRoot_->SetActive(true);
  setRoot_->SetActive(false);
  emptyRoot_->SetActive(false);
  button_->SetInteractable(false);
  releaseCondition_->SetText("");
  subSkill_->Hide();
}

// The gadget must not be null here, nor in the main skill and detail pages, as its fields are read
// at once.
void GadgetProfile::SetGadget(const GadgetPtr& gadget) {
  gadgetName_->SetText(gadget->Name());
  arousalLevel_->SetArousalLevel(gadget->Rank());
}

void GadgetMainSkill::SetGadget(const GadgetPtr& gadget) {
  effectDetail_->SetText(gadget->MainSkill().EffectDetail);
  condition_->SetText(gadget->MainSkill().TargetName);
}

void GadgetDetail::SetGadget(const GadgetPtr& gadget) {
  seriesImage_->LoadImage(gadget->SeriesImageName());
  seriesPeriod_->SetText(gadget->SeriesPeriod());
  seriesDetail_->SetText(gadget->SeriesDetail());
}

void GadgetSubSkill::SetGadget(const GadgetPtr& gadget) {
  gadget_ = gadget;
  // The subscriptions of the previous call end first; otherwise each new gadget would add another,
  // and one tap would be published several times.
  slotLifetime_.End();
  slotLifetime_ = Lifetime();
  for (std::size_t i = 0; i < slots_.size(); ++i)
    slots_[i].OnClick().Subscribe(slotLifetime_, [this, i] { slotClicked_.OnNext(static_cast<int>(i)); });
  UpdateSlot();
}

void GadgetSubSkill::UpdateSlot() {
  // `Show` may come before any gadget is set; the slots then stay as they are.
  if (!gadget_) return;
  const auto& slots = gadget_->SubSkillSlots();
  // A gadget with fewer slots than the page leaves the rest locked and blank.
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    if (i < slots.size())
      slots_[i].SetSlot(slots[i]);
    else
      slots_[i].SetMissing();
  }
}

void GadgetSubSkill::Show() {
  // Redrawing first brings in changes made to the gadget's slots while the page was hidden.
  UpdateSlot();
  GadgetStatusSubViewBase::Show();
}

}  // namespace Vorlan::Presentation::Gadget::View
