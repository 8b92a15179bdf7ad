/*
 * Carries out the drawing side of the wheel: texts, rewards, rotation and which buttons and frames
 * are visible. The only state is in the scene objects themselves, so NowAngle reads back what
 * Rotate last set.
 */
#include "Presentation/Menu/CycleEventMenu/View/Roulette.h"

#include <cmath>

#include "App/Context/Context.h"
#include "App/Extensions/DateTimeExtensions.h"
#include "App/Extensions/NumericalExtensions.h"
#include "Core/Format.h"
#include "Core/Log.h"
#include "Engine/Storage/Preferences.h"

namespace Vorlan::Presentation::Menu::CycleEventMenu::View {

VORLAN_COMPONENT(Roulette);

namespace Model = Domain::Menu::CycleEventMenu::Model;

namespace {

/// Event points and their price: thousands apart, at least one digit.
std::string PointText(std::uint64_t value) { return App::Extensions::ToStringComma(value); }

}  // namespace

// Brings any rotation into one positive turn. fmod keeps the sign, hence the second step: 725
// gives 5, while -450 gives -90 and then 270.
float Roulette::NowAngle() const {
  const float angle = std::fmod(rouletteBody_->LocalRotation(), 360.0F);
  return angle < 0 ? angle + 360.0F : angle;
}

void Roulette::SetPointText(std::uint64_t value, std::uint64_t needValue) {
  pointText_->SetText(PointText(value));
  rollPointText_->SetText(PointText(needValue));
}

// Squares past the end of the list get a blank reward, so none from an earlier list stays.
void Roulette::SetRewards(const std::vector<Domain::Item::Model::Reward>& rewardItems) {
  for (std::size_t i = 0; i < rewards_.size(); ++i)
    rewards_[i].Initialize(i < rewardItems.size() ? rewardItems[i] : Domain::Item::Model::Reward{});
}

// At 0 the text still shows the count, but the button cannot be pressed.
void Roulette::SetRollableCountText(int value) {
  rollCountText_->SetText(Format("{0}回まわす", value));
  rollButton_->SetInteractable(value > 0);
}

void Roulette::Rotate(float targetAngle) {
  // The angle is absolute, not a step. Each reward turns back by as much: 90 on the wheel and -90
  // on the reward add up to 0.
  rouletteBody_->SetLocalRotation(targetAngle);
  // The rewards ride the wheel but stay upright, so that they read at rest.
  for (Item::View::Reward& reward : rewards_) reward.Object().SetLocalRotation(-targetAngle);
}

void Roulette::SetActiveButton(bool isRolling) {
  rollButton_->Object().SetActive(!isRolling);
  skipButton_->Object().SetActive(isRolling);
}

void Roulette::SetConfirm(bool isConfirm) {
  confirmBand_->SetActive(isConfirm);
  confirmFrame_->SetActive(isConfirm);
  normalFrame_->SetActive(!isConfirm);
}

}  // namespace Vorlan::Presentation::Menu::CycleEventMenu::View
