/*
 * Drives a row of tabs from one selected key. A tap passes from a tab's button to the group, which
 * stores the key, announces it and tells each tab its new state. The tabs' answers are merged into
 * the group's stream, where the colour changers listen, while `TabActiveChanger` listens to a
 * single tab.
 */
#include "App/Behaviours/Tabs.h"

namespace Vorlan::App::Behaviours {

VORLAN_COMPONENT_AS(Tab, "PlainTab");
VORLAN_COMPONENT_AS(TabGroup, "PlainTabGroup");
VORLAN_COMPONENT(TabActiveChanger);
VORLAN_COMPONENT(TabGroupBaseColorChanger);
VORLAN_COMPONENT(TabGroupTextColorChanger);

void Tab::ChangeSelected(bool isSelected) {
  isSelected_ = isSelected;
  selectChanged_.OnNext(this);
}

Stream<int> Tab::OnTapped() const {
  // The key is read at each tap, so one given after subscribing still counts.
  return TabButton().OnClick().Select([this] { return key_; });
}

void TabGroup::Awake() {
  tabs_ = Object().GetComponentsInChildren<Tab>();
  for (int key = 0; Tab * tab : tabs_) {
    tab->Initialize(key++);
    tab->OnSelectChanged().Subscribe(lifetime_, [this](Tab* changed) { selectChanged_.OnNext(changed); });
    tab->OnTapped().Subscribe(lifetime_, [this](int tapped) {
      if (tapped != nowSelectId_) ForceTabChanged(tapped);
    });
  }
}

void TabGroup::ForceTabChanged(int key) {
  // Stored before the announcement, so a subscriber of `OnTapped` sees the new key here while the
  // tabs still hold their old state.
  nowSelectId_ = key;
  tapped_.OnNext(key);
  UpdateStatus();
}

void TabGroup::UpdateStatus() {
  // With key 1, three tabs get false, true, false. A key that no tab has deselects them all.
  for (Tab* tab : tabs_) tab->ChangeSelected(tab->Key() == nowSelectId_);
}

void TabActiveChanger::Awake() {
  (tab_ ? *tab_ : Object().Require<Tab>()).OnSelectChanged().Subscribe(lifetime_, [this](const Tab* tab) {
    onImage_->SetActive(tab->IsSelected());
    offImage_->SetActive(!tab->IsSelected());
  });
}

void TabGroupBaseColorChanger::Start() {
  Group().OnSelectChanged().Subscribe(lifetime_, [this](const Tab* tab) { Colour(*tab); });
  // The others keep their own colours until the group next selects.
  const std::vector<Tab*>& tabs = Group().Tabs();
  // The range check covers a group without tabs and a forced key that no tab has.
  if (const int now = Group().NowSelectId(); now >= 0 && now < std::ssize(tabs)) Colour(*tabs[now]);
}

void TabGroupBaseColorChanger::Colour(const Tab& tab) const {
  tab.Object().Require<Engine::Graphic>().SetColor(tab.IsSelected() ? *onColor_ : *offColor_);
}

void TabGroupTextColorChanger::Start() {
  Group().OnSelectChanged().Subscribe(lifetime_, [this](const Tab* tab) {
    tab->TabButton().Object().Child(0).SetActive(!tab->IsSelected());
    tab->TextLabel().SetColor(tab->IsSelected() ? *onTextColor_ : *offTextColor_);
  });
  // Selecting the current key again, after subscribing, gives every text its first colour. The
  // group's `OnTapped` emits once more as well.
  ForceTabChanged(NowSelectId());
}

}  // namespace Vorlan::App::Behaviours
