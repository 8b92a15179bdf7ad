#pragma once

#include <string>
#include <vector>

#include "Engine/Ui/Button.h"

/// Plain tabs, which have no look of their own: the changers below give them one. Templates know the first two as `PlainTab` and
/// `PlainTabGroup`.
namespace Vorlan::App::Behaviours {

/// One tab of a group. Its button is the one with the id "button", or else that of its own object.
class Tab final : public Engine::Component {
 public:
  void Initialize(int key) { key_ = key; }
  void SetText(std::string text) { text_->SetText(std::move(text)); }
  void ChangeSelected(bool isSelected);

  [[nodiscard]] int Key() const { return key_; }
  [[nodiscard]] bool IsSelected() const { return isSelected_; }
  [[nodiscard]] Engine::Button& TabButton() const { return button_ ? *button_ : Object().Require<Engine::Button>(); }
  [[nodiscard]] Engine::Label& TextLabel() const { return *text_; }
  [[nodiscard]] Stream<int> OnTapped() const;
  /// After every `ChangeSelected`, whether or not it changed anything.
  [[nodiscard]] Stream<Tab*> OnSelectChanged() const { return selectChanged_; }

 private:
  Engine::OptionalRef<Engine::Button> button_{this, "button"};
  Engine::OptionalRef<Engine::Label> text_{this, "label"};
  int key_ = 0;
  bool isSelected_ = false;
  Subject<Tab*> selectChanged_;
};

/// Numbers the tabs below it from 0, and keeps one of them selected.
class TabGroup final : public Engine::Component {
 public:
  void Initialize() { ForceTabChanged(0); }
  /// Acts like a tap, even on the tab that is selected.
  void ForceTabChanged(int key);
  /// Tells every tab again whether it is selected.
  void UpdateStatus();

  [[nodiscard]] const std::vector<Tab*>& Tabs() const { return tabs_; }
  [[nodiscard]] int NowSelectId() const { return nowSelectId_; }
  /// The key of the tab that becomes the selected one.
  [[nodiscard]] Stream<int> OnTapped() const { return tapped_; }
  /// Every tab in turn, after each selection.
  [[nodiscard]] Stream<Tab*> OnSelectChanged() const { return selectChanged_; }

 private:
  void Awake() override;
  void OnEnable() override { UpdateStatus(); }

  std::vector<Tab*> tabs_;
  int nowSelectId_ = 0;
  Subject<int> tapped_;
  Subject<Tab*> selectChanged_;
};

/// Shows "onImage" or "offImage", as the tab with the id "tab", or else that of its own object, is selected or not.
class TabActiveChanger final : public Engine::Component {
 private:
  void Awake() override;

  Engine::OptionalRef<Tab> tab_{this, "tab"};
  Engine::Ref<Engine::SceneObject> onImage_{this, "onImage"};
  Engine::Ref<Engine::SceneObject> offImage_{this, "offImage"};
};

/// Follows the group with the id "tabGroup", or else that of its own object.
class TabGroupFollower : public Engine::Component {
 public:
  void ForceTabChanged(int key) { Group().ForceTabChanged(key); }
  [[nodiscard]] int NowSelectId() const { return Group().NowSelectId(); }

 protected:
  [[nodiscard]] TabGroup& Group() const { return tabGroup_ ? *tabGroup_ : Object().Require<TabGroup>(); }

 private:
  Engine::OptionalRef<TabGroup> tabGroup_{this, "tabGroup"};
};

/// Colours the picture or panel of each tab's own object as the group selects, and that of the selected tab as it starts.
class TabGroupBaseColorChanger final : public TabGroupFollower {
 private:
  void Start() override;
  void Colour(const Tab& tab) const;

  Engine::Field<Color> onColor_{this, "onColor", Color::White()};
  Engine::Field<Color> offColor_{this, "offColor", Color::Gray()};
};

/// Colours each tab's text, and shows the first child of its button while it is not selected.
class TabGroupTextColorChanger final : public TabGroupFollower {
 private:
  void Start() override;

  Engine::Field<Color> onTextColor_{this, "onTextColor", Color::White()};
  Engine::Field<Color> offTextColor_{this, "offTextColor", Color::Gray()};
};

}  // namespace Vorlan::App::Behaviours
