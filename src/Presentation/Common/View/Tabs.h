#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "ZqLibrary/Utilities/AnimationHelper.h"

namespace Vorlan::Presentation::Common::View {

/// One tab of a `TabGroup`; the widget `<Tab text="..."/>` has it.
class Tab : public Engine::Component {
 public:
  static constexpr const char* AnimationOnName = "Tab_V_Animation";
  static constexpr const char* AnimationOffName = "Tab_V_Animation_Off";

  void Initialize(int key) { key_ = key; }
  void SetText(const std::string& text);
  /// The separator at its edge, if it has one.
  void SetLine(bool isEnable);
  /// A tab that is switched off stays as it is.
  void ChangeSelected(bool isSelected);

  /// Its place in its group.
  [[nodiscard]] int Key() const { return key_; }
  [[nodiscard]] bool IsSelected() const { return isSelected_; }
  [[nodiscard]] Engine::Button& TabButton() const { return Object().Require<Engine::Button>(); }
  [[nodiscard]] Stream<int> OnTapped() const;

 private:
  Engine::RefList<Engine::Label> labels_{this, "labels"};
  Engine::Ref<Engine::CanvasGroup> selectedObject_{this, "selectedObject"};
  Engine::OptionalRef<Engine::SceneObject> line_{this, "line"};
  int key_ = 0;
  bool isSelected_ = false;
};

/// Keeps one of its tabs current: those with the id "tabs", or else all that are switched on below it. None looks selected before
/// `Initialize`.
///
///     <Row id="tabGroup" component="TabGroup" gap="8"><Tab text="デイリー"/><Tab text="ウィークリー"/></Row>
class TabGroup : public Engine::Component {
 public:
  void Initialize(int initializeTabKey = 0);
  /// Gathers and numbers the tabs, unless that has been done.
  void InitilizeTab();
  /// Acts like a tap, even on the current tab. While the group is switched off it waits until that is on.
  void ForceTabChanged(int key);
  void UpdateStatus() { ChangeTabSelected(nowSelectId_); }
  void ChangeTabSelected(int key);
  /// Destroys the tabs at once; the next `Initialize` gathers new ones.
  void ResetTabs();

  /// The key of each tab that becomes current.
  [[nodiscard]] Stream<int> OnTapped() const { return tapped_; }
  [[nodiscard]] const std::vector<Engine::Handle<Tab>>& Tabs() const { return tabs_; }
  [[nodiscard]] int NowSelectId() const { return nowSelectId_; }
  /// Touches no tab and publishes nothing.
  void SetNowSelectId(int key) { nowSelectId_ = key; }
  [[nodiscard]] bool IsTabInitialized() const { return isTabInitialized_; }

 protected:
  void Awake() override { InitilizeTab(); }
  void OnEnable() override;
  void Start() override;

 private:
  void ApplyReservation();

  Engine::RefList<Tab> listedTabs_{this, "tabs"};
  std::vector<Engine::Handle<Tab>> tabs_;
  int nowSelectId_ = 0;
  std::optional<int> reservedKey_;
  bool isStarted_ = false;
  bool isTabInitialized_ = false;
  Subject<int> tapped_;
};

/// An overlay that locks the button with the id "lockedButton", or else that of its parent; the widget `<TabLock/>` has it.
class TabLock final : public Engine::Component {
 public:
  static constexpr const char* UnlockState = "Tab_Unlock_Animation";

  void SetLock(bool isActive);
  /// Shows the lock and breaks it, as soon as it can be seen.
  void Unlock();
  /// Taps on the locked tab.
  [[nodiscard]] Stream<> OnTapped() const { return Object().Require<Engine::Button>().OnClick(); }

 private:
  Routine PlayUnlock();

  Engine::OptionalRef<Engine::Button> lockedButton_{this, "lockedButton"};
};

}  // namespace Vorlan::Presentation::Common::View
