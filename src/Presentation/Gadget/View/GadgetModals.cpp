/*
 * Fills the gadget modals from their parameters. The detail and conversion modals only pass values
 * to their widgets, while the awakening modal also runs its own opening. There `PlayOpen` swaps
 * the skip button for the close button when the animation ends, then waits on `isOpen_` until
 * `OnTouchCloseButton` clears it.
 */
#include "Presentation/Gadget/View/GadgetModals.h"

#include "Core/Format.h"

namespace Vorlan::Presentation::Gadget::View {

VORLAN_COMPONENT(ModalGadgetDetail);
VORLAN_COMPONENT(ModalGadgetConversion);
VORLAN_COMPONENT(ModalGadgetAwakingLevelup);

void ModalGadgetDetail::OnInitialize(GadgetModel::GadgetDetailParameters& parameters) {
  const auto& gadget = parameters.Gadget;
  // The profile, main skill and detail pages read the gadget without a null check, so a missing
  // one has to stop here.
  if (!gadget) return;
  icon_->LoadImage(gadget->ImageName());
  profile_->SetGadget(gadget);
  mainSkill_->SetGadget(gadget);
  subSkill_->SetGadget(gadget);
  detail_->SetGadget(gadget);
}

void ModalGadgetConversion::OnInitialize(GadgetModel::GadgetConversionParameters& parameters) {
  gadgetIcon_->SetGadget(parameters.Gadget);
  acquiredCoin_->SetText(std::to_string(parameters.AcquiredCoin));
  posessionBefore_->SetText(std::to_string(parameters.UserCoinBefore));
  posessionAfter_->SetText(std::to_string(parameters.UserCoinAfter));
}

// Levels 1 to 2 and 4 to 5 give both lines; 2 to 3 gives only the base text.
std::string ModalGadgetAwakingLevelup::AwakingText(int beforeLevel, int afterLevel) {
  // The first awakening and the fifth each open a sub-skill slot.
  const bool opensSlot = (afterLevel > 1 && beforeLevel < 2) || afterLevel == 5;
  return opensSlot ? std::string(AwakingTextBase) + AwakingTextAdditive : AwakingTextBase;
}

void ModalGadgetAwakingLevelup::OnStart() {
  ModalView::OnStart();
  skipButton_->OnClick().Subscribe(lifetime_, [this] {
    // The buttons are swapped at once on a skip; `PlayOpen` sets the same states again after its
    // wait.
    skipButton_->Object().SetActive(false);
    if (close_) close_->Object().SetActive(true);
    animator_->SetEndFrame(OpenStateName);
    // Posing at the end leaves the state playing; stopping it ends the opening as the full animation would.
    animator_->Stop();
  });
}

void ModalGadgetAwakingLevelup::OnTouchCloseButton() {
  // This ends the waiting loop at the end of `PlayOpen`.
  isOpen_ = false;
  finished_.OnNext();
  // The common close lets the caller's queue go on; there is no close animation.
  Close();
}

void ModalGadgetAwakingLevelup::OnInitialize(GadgetModel::GadgetAwakingLevelUpParameters& parameters) {
  const int before = parameters.BeforeLevel;
  const int after = parameters.AfterLevel;
  if (parameters.Gadget) icon_->LoadImage(parameters.Gadget->ImageName());
  levelupText_->SetText(AwakingText(before, after));
  // Pip i is lit when i is below the level, so level 2 lights pips 0 and 1.
  for (std::size_t i = 0; i < beforeAwakingLevels_.size(); ++i) beforeAwakingLevels_[i].SetActive(static_cast<int>(i) < before);
  // With four pips, level 3 lights three, while level 5 lights none and shows the maximum mark in
  // their place.
  const int pips = static_cast<int>(afterAwakingLevels_.size());
  for (std::size_t i = 0; i < afterAwakingLevels_.size(); ++i)
    afterAwakingLevels_[i].SetActive(after <= pips && static_cast<int>(i) < after);
  afterAwakingLevelMax_->SetActive(after > pips);
}

void ModalGadgetAwakingLevelup::OnPlayOpenAnimation() { StartRoutine(PlayOpen()); }

Routine ModalGadgetAwakingLevelup::PlayOpen() {
  // Set before the animation, since the loop at the end would otherwise finish at once.
  isOpen_ = true;
  Object().SetActive(true);
  skipButton_->Object().SetActive(true);
  if (close_) close_->Object().SetActive(false);
  co_await animator_->PlayToEnd(OpenStateName);
  FinishOpenAnimation();
  skipButton_->Object().SetActive(false);
  if (close_) close_->Object().SetActive(true);
  while (isOpen_) co_await Next(Loop().After());
}

}  // namespace Vorlan::Presentation::Gadget::View
