#pragma once

#include <vector>

#include "Engine/Animation/Tween.h"
#include "Engine/Ui/Button.h"

namespace Vorlan::Presentation::Common::View {

/// One button of a sort or a filter, lit while it is the chosen one.
class SortButton final : public Engine::Component {
 public:
  [[nodiscard]] Engine::Button& Button() const { return Object().Require<Engine::Button>(); }
  [[nodiscard]] Stream<SortButton*> OnClick() {
    return Button().OnClick().Select([this] { return this; });
  }
  void SetText(std::string text) { text_->SetText(std::move(text)); }
  /// Lights it or puts it out; the button itself stays.
  void SetActive(bool isActive) { onImage_->SetActive(isActive); }

 private:
  Engine::Ref<Engine::Label> text_{this, "label"};
  Engine::Ref<Engine::SceneObject> onImage_{this, "onImage"};
};
using Sort = SortButton;
using Filter = SortButton;

/// The `SortButton`s below its object, of which one is lit: at first the first.
class ChoiceGroup : public Engine::Component {
 protected:
  explicit ChoiceGroup(int currentIndex) : currentIndex_(currentIndex) {}

  /// Null while the index matches no button.
  [[nodiscard]] SortButton* Lit();
  void Light(int index);
  virtual void OnTapped(int index) = 0;

  int currentIndex_;
  Subject<int> chosen_;

 private:
  void Awake() final;
  [[nodiscard]] std::vector<SortButton*> Buttons();

  bool isLit_ = false;
};

/// Starts with its first button chosen.
class SortGroup final : public ChoiceGroup {
 public:
  SortGroup() : ChoiceGroup(0) {}

  /// The position of each new choice, before it is lit.
  [[nodiscard]] Stream<int> OnSortButton() const { return chosen_; }
  [[nodiscard]] Sort* CurrentSort() { return Lit(); }

 private:
  void OnTapped(int index) override;
};

/// Starts with no button chosen, so that a tap on any is reported.
class FilterGroup final : public ChoiceGroup {
 public:
  FilterGroup() : ChoiceGroup(-1) {}

  /// The position of each new choice, after it is lit.
  [[nodiscard]] Stream<int> OnFilterButton() const { return chosen_; }
  [[nodiscard]] Filter* CurrentFilter() { return Lit(); }
  /// Chooses as a tap would. An index that matches no button puts all out.
  void ForceChangeFilter(int sortIndex, bool isNotification);

 private:
  void OnTapped(int index) override { ForceChangeFilter(index, true); }
};

/// Turns its object, an arrow, upside down for a descending order.
class OrderIconAnimation final : public Engine::Component {
 public:
  void PlayAnimation(bool isAscending);
  /// Turns it at once.
  void Pose(bool isAscending);

 private:
  Engine::Field<float> duration_{this, "duration", 0.3F};
  Engine::Tween flip_;
};

/// The button that flips a list between ascending (0, at first) and descending (1).
class Order final : public Engine::Component {
 public:
  [[nodiscard]] Stream<int> OnOrderButton() const { return changed_; }
  void SetText(std::string text) { orderText_->SetText(std::move(text)); }
  /// Stands at an order without reporting it, so that a list opened at another than the first is flipped by the next tap.
  void SetOrder(int orderType);

 private:
  void Awake() override;

  Engine::Ref<Engine::Label> orderText_{this, "label"};
  Engine::Ref<OrderIconAnimation> iconAnimation_{this, "iconAnimation"};
  int orderType_ = 0;
  Subject<int> changed_;
};

}  // namespace Vorlan::Presentation::Common::View
