/*
 * Runs the sort and filter groups and the order button. A tap reaches its group as a position
 * among the buttons, is dropped if already chosen, and otherwise moves the light and is sent to
 * subscribers.
 */
#include "Presentation/Common/View/Choices.h"

#include "Engine/Animation/Tweens.h"

namespace Vorlan::Presentation::Common::View {

VORLAN_COMPONENT(SortButton);
VORLAN_COMPONENT(SortGroup);
VORLAN_COMPONENT(FilterGroup);
VORLAN_COMPONENT(OrderIconAnimation);
VORLAN_COMPONENT_AS(Order, "OrderButton");

void ChoiceGroup::Awake() {
  for (int index = 0; SortButton * button : Buttons()) {
    // Each handler keeps its own copy of the position, counted over hidden buttons too.
    button->OnClick().Subscribe(lifetime_, [this, tapped = index++] { OnTapped(tapped); });
  }
  // A hidden group can be given its choice before it wakes.
  if (!isLit_) Light(0);
}

std::vector<SortButton*> ChoiceGroup::Buttons() {
  return Object().GetComponentsInChildren<SortButton>(Engine::Inactive::Include);
}

SortButton* ChoiceGroup::Lit() {
  const auto buttons = Buttons();
  // The range check covers the filter's initial -1.
  return currentIndex_ >= 0 && currentIndex_ < std::ssize(buttons) ? buttons[static_cast<std::size_t>(currentIndex_)] : nullptr;
}

void ChoiceGroup::Light(int index) {
  isLit_ = true;
  for (int position = 0; SortButton * button : Buttons()) button->SetActive(position++ == index);
}

void SortGroup::OnTapped(int index) {
  // The index is stored before anyone is told, so a subscriber that asks for CurrentSort gets the
  // new button.
  if (std::exchange(currentIndex_, index) == index) return;
  chosen_.OnNext(index);
  Light(index);
}

void FilterGroup::ForceChangeFilter(int sortIndex, bool isNotification) {
  if (std::exchange(currentIndex_, sortIndex) == sortIndex) return;
  Light(sortIndex);
  if (isNotification) chosen_.OnNext(sortIndex);
}

void OrderIconAnimation::PlayAnimation(bool isAscending) {
  // Ends a flip still under way, so that two tweens do not pull at the same scale.
  flip_.Kill();
  flip_ = Engine::Tweens::ScaleY(lifetime_, Object(), isAscending ? 1 : -1, duration_);
}

void OrderIconAnimation::Pose(bool isAscending) {
  flip_.Kill();
  const Vector3 scale = Object().LocalScale();
  Object().SetLocalScale({scale.x, isAscending ? 1.0F : -1.0F, scale.z});
}

void Order::SetOrder(int orderType) {
  orderType_ = orderType;
  iconAnimation_->Pose(orderType_ == 0);
}

void Order::Awake() {
  Object().Require<Engine::Button>().OnClick().Subscribe(lifetime_, [this] {
    // Any order other than 0 counts as descending, and a tap returns it to 0.
    orderType_ = orderType_ == 0 ? 1 : 0;
    iconAnimation_->PlayAnimation(orderType_ == 0);
    changed_.OnNext(orderType_);
  });
}

}  // namespace Vorlan::Presentation::Common::View
