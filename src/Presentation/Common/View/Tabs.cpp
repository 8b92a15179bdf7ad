/*
 * Runs a row of tabs from tap to display: a tab sends its key to the group, which stores it,
 * publishes it and restyles its tabs. A change requested while the group is inactive is held in
 * `reservedKey_` and replayed from `Start`, or from `OnEnable` once `Start` has run. `TabLock`
 * works apart from this and blocks a button until its unlock animation has ended.
 */
#include "Presentation/Common/View/Tabs.h"

#include "Core/Log.h"

namespace Vorlan::Presentation::Common::View {

using namespace Engine;
using ZqLibrary::Utilities::AnimatorHelper;

VORLAN_COMPONENT(Tab);
VORLAN_COMPONENT(TabGroup);
VORLAN_COMPONENT(TabLock);

void Tab::SetText(const std::string& text) {
  for (Label& label : labels_) label.SetText(text);
}

void Tab::SetLine(bool isEnable) {
  if (line_) line_->SetActive(isEnable);
}

void Tab::ChangeSelected(bool isSelected) {
  // Leaving here keeps `isSelected_` and the alpha at their earlier values, so the flag never runs
  // ahead of the look.
  if (!Object().ActiveInHierarchy()) return Log::Warning("The tab {} is inactive.", Object().Name());
  auto& animator = Object().Require<AnimatorHelper>();
  if (!animator.IsInitialized()) return Log::Error("Animator is not initialized.");
  isSelected_ = isSelected;
  selectedObject_->SetAlpha(isSelected ? 1 : 0);
  animator.Play(isSelected ? AnimationOnName : AnimationOffName);
}

Stream<int> Tab::OnTapped() const {
  return TabButton().OnClick().Select([this] { return key_; });
}

void TabGroup::Initialize(int initializeTabKey) {
  InitilizeTab();
  ForceTabChanged(initializeTabKey);
}

void TabGroup::InitilizeTab() {
  // `Awake`, `Initialize` and `ForceTabChanged` all come through here; a second pass would add the
  // tabs and their subscriptions again.
  if (std::exchange(isTabInitialized_, true)) return;
  for (std::size_t i = 0; i < listedTabs_.size(); ++i) {
    // Missing entries are skipped before numbering: of a list with a tab, a gap and a tab, the
    // last gets key 1.
    if (Tab* tab = listedTabs_.Get(i)) tabs_.emplace_back(tab);
  }
  if (tabs_.empty()) {
    for (Tab* tab : Object().GetComponentsInChildren<Tab>(Inactive::Include)) tabs_.emplace_back(tab);
  }
  for (int key = 0; const auto& tab : tabs_) {
    tab->Initialize(key++);
    tab->SetLine(tab != tabs_.back());
    tab->OnTapped().Subscribe(lifetime_, [this](int tapped) {
      if (tapped != nowSelectId_) ForceTabChanged(tapped);
    });
  }
}

void TabGroup::ForceTabChanged(int key) {
  InitilizeTab();  // A group that has not been shown yet still knows its tabs.
  // Three tabs accept 0 to 2, and an empty group rejects every key; the current key then stays
  // unchanged.
  if (key < 0 || key >= std::ssize(tabs_))
    return Log::Error("Invalid tab index: {}. Valid range is 0 to {}.", key, std::ssize(tabs_) - 1);
  nowSelectId_ = key;
  if (!Object().ActiveInHierarchy()) {
    // A later request overwrites this one, so only the last is replayed.
    reservedKey_ = key;
    return;
  }
  // An older reservation must not be replayed over this newer choice.
  reservedKey_.reset();
  tapped_.OnNext(key);
  UpdateStatus();
}

void TabGroup::ChangeTabSelected(int key) {
  for (const auto& tab : tabs_) {
    if (tab) tab->ChangeSelected(tab->Key() == key);
  }
}

void TabGroup::ResetTabs() {
  for (const auto& tab : std::exchange(tabs_, {})) {
    if (tab) tab->Object().DestroyNow();
  }
  isTabInitialized_ = false;
}

void TabGroup::OnEnable() {
  if (isStarted_) ApplyReservation();
}

void TabGroup::Start() {
  isStarted_ = true;
  ApplyReservation();
}

void TabGroup::ApplyReservation() {
  // The reservation is emptied before the call, which may set it again if the group is still
  // inactive.
  if (const auto key = std::exchange(reservedKey_, std::nullopt)) ForceTabChanged(*key);
}

void TabLock::SetLock(bool isActive) {
  SetActive(isActive);
  if (!lockedButton_ && Object().Parent()) lockedButton_ = Object().Parent()->GetComponent<Button>();
  if (lockedButton_) lockedButton_->SetInteractable(!isActive);
}

void TabLock::Unlock() { Core::Start(lifetime_, PlayUnlock()); }

Routine TabLock::PlayUnlock() {
  SetLock(true);
  // The button is already blocked while this waits, and it stays so until the animation has
  // played.
  co_await Next(Loop().Until([this] { return Object().ActiveInHierarchy(); }));
  co_await Object().Require<AnimatorHelper>().PlayToEnd(UnlockState);
  SetLock(false);
}

}  // namespace Vorlan::Presentation::Common::View
