/*
 * Draws the small gadget pictures and their marks. Both user icons leave picture and background to
 * a `GadgetIcon` and send a null gadget to `SetEmpty`, which also clears the level and the
 * main-skill mark. `UserGadgetIcon` also remembers its gadget, to tell a replacement from a
 * redraw. Optional parts are tested before use, so a template may leave them out.
 */
#include "Presentation/Gadget/View/GadgetWidgets.h"

#include <algorithm>

#include "Core/Format.h"
#include "Core/Log.h"

namespace Vorlan::Presentation::Gadget::View {

VORLAN_COMPONENT(GadgetIcon);
VORLAN_COMPONENT_AS(ArousalLevel, "GadgetArousalLevel");
VORLAN_COMPONENT(SubSkillSmallIcon);
VORLAN_COMPONENT(UserGadgetIconSimple);
VORLAN_COMPONENT(UserGadgetIcon);
VORLAN_COMPONENT(SubSkillItemBlank);

void SubSkillItemBlank::SetBlank(int releaseRank, bool isLock) {
  if (lockObject_) lockObject_->SetActive(isLock);
  if (openObject_) openObject_->SetActive(!isLock);
  if (lockText_) lockText_->SetText(Format("覚醒{0}で解放されます", releaseRank));
}

void GadgetIcon::LoadImage(const std::string& imageName) {
  icon_->Load(Domain::Item::Model::SpriteAddress::ItemIcon(imageName));
  // `SetEmpty` hides the picture, so an icon that is used again has to be made visible.
  icon_->SetVisible(true);
  if (blankObject_) blankObject_->SetActive(false);
}

void GadgetIcon::SetHighlight(bool isHighlight) {
  if (bgObject_) bgObject_->SetActive(!isHighlight);
  if (bgHighlightObject_) bgHighlightObject_->SetActive(isHighlight);
}

void GadgetIcon::SetEmpty() {
  icon_->SetVisible(false);
  if (blankObject_) blankObject_->SetActive(true);
}

void SubSkillSmallIcon::SetSubSkill(const Domain::Gadget::Model::GadgetSubSkillPtr& subSkill) {
  // Null switches the whole object off, and a later sub-skill switches it on again.
  Object().SetActive(subSkill != nullptr);
  if (!subSkill) return;
  const int rank = static_cast<int>(subSkill->Rank);
  // Ranks 1 to 4 are passed on as they are; a 5 is logged and shown as 0.
  if (rank < 1 || rank > 4) {
    Log::Error("Invalid rank: {}", rank);
    return Show(0);
  }
  Show(rank);
}

void UserGadgetIconSimple::SetGadget(const GadgetPtr& gadget) {
  // Only the empty case touches the main-skill mark. After swapping one gadget for another, the
  // caller has to set it anew.
  if (!gadget) return SetEmpty();
  gadgetIcon_->LoadImage(gadget->ImageName());
  if (arousalLevel_) {
    // Undoes the switching off in `SetEmpty`.
    arousalLevel_->SetActive(true);
    arousalLevel_->SetArousalLevel(gadget->Rank());
  }
}

void UserGadgetIconSimple::SetActiveMainSkill(bool isActive) {
  if (mainSkillObject_) mainSkillObject_->SetActive(isActive);
  gadgetIcon_->SetHighlight(isActive);
}

void UserGadgetIconSimple::SetEmpty() {
  gadgetIcon_->SetEmpty();
  if (arousalLevel_) arousalLevel_->SetActive(false);
  SetActiveMainSkill(false);
}

void UserGadgetIcon::SetGadget(const GadgetPtr& gadget, bool isReload) {
  if (!gadget) return SetEmpty();
  // Read before `gadget_` is replaced; 0 stands for no gadget.
  const int before = gadget_ ? gadget_->Id() : 0;
  gadget_ = gadget;
  gadgetIcon_->LoadImage(gadget->ImageName());
  if (arousalLevelParent_) arousalLevelParent_->SetActive(true);
  if (arousalLevel_) arousalLevel_->SetArousalLevel(gadget->Rank());
  // Icons beyond the gadget's slots receive null and disappear, so none keeps a mark of the
  // previous gadget.
  const auto& slots = gadget->SubSkillSlots();
  for (std::size_t i = 0; i < subSkillSmallIcons_.size(); ++i)
    subSkillSmallIcons_[i].SetSubSkill(i < slots.size() ? slots[i].SubSkill : nullptr);
  // On a reload, going from empty or from id 3 to id 7 flashes, but setting id 7 again does not.
  if (before != gadget->Id() && isReload) PlayAnimation();
}

void UserGadgetIcon::SetActiveMainSkill(bool isActive) {
  if (mainSkillObject_) mainSkillObject_->SetActive(isActive);
  gadgetIcon_->SetHighlight(isActive);
}

void UserGadgetIcon::SetEmpty() {
  // Forgetting the gadget makes the next one count as new, even if it is the same one again.
  gadget_.reset();
  gadgetIcon_->SetEmpty();
  if (arousalLevelParent_) arousalLevelParent_->SetActive(false);
  SetActiveMainSkill(false);
  for (SubSkillSmallIcon& icon : subSkillSmallIcons_) icon.SetSubSkill(nullptr);
}

void UserGadgetIcon::PlayAnimation() {
  if (animatorHelper_) animatorHelper_->Play(AnimationStateName);
}

}  // namespace Vorlan::Presentation::Gadget::View
