/*
 * Draws a unit's small marks from numbered sprites and class pictures, and switches the experience
 * gauge between its two labels. Attributes go straight to Show, which blanks an unknown number,
 * while levels are first brought to the nearest sprite.
 */
#include "Presentation/Unit/View/UnitMarks.h"

namespace Vorlan::Presentation::Unit::View {
namespace {

Common::View::SpriteAddress ClassIconAddress(const std::string& imageName) {
  return Common::View::SpriteAddress::In("Sprites/06_item/03_ClassIcon", imageName);
}

}  // namespace

VORLAN_COMPONENT(AttackTypeIcon);
VORLAN_COMPONENT(Attribute);
VORLAN_COMPONENT(ArousalLevel);
VORLAN_COMPONENT(ClassIcon);
VORLAN_COMPONENT(ClassName);
VORLAN_COMPONENT(ExpGauge);

void NumberedMark::Show(int number) {
  // Number 1 is sprite 0. With five sprites, 0 and 6 clear the image instead of reading outside
  // the list.
  const bool hasSprite = number >= 1 && number <= std::ssize(*sprites_);
  Object().Require<Engine::Image>().SetSprite(hasSprite ? (*sprites_)[static_cast<std::size_t>(number - 1)] : nullptr);
}

void ClassIcon::SetClass(int level, const std::string& imageName) {
  ShowNearest(level);
  icon_->Load(ClassIconAddress(imageName));
}

void ClassIcon::SetActive(bool isActive) {
  // The base method isn't virtual, so a call through NumberedMark would switch the shield and
  // leave the class picture as it was.
  NumberedMark::SetActive(isActive);
  icon_->SetVisible(isActive);
}

void ClassName::Show(std::string name, const std::string& iconName) {
  icon_->Load(ClassIconAddress(iconName));
  nameText_->SetText(std::move(name));
}

void ExpGauge::SetNextExp(std::string text) {
  nextExp_->SetText(std::move(text));
  nextExp_->SetActive(true);
  maxLabel_->SetActive(false);
}

void ExpGauge::SetMaxLevel() {
  SetGauge(1);
  nextExp_->SetActive(false);
  maxLabel_->SetActive(true);
}

}  // namespace Vorlan::Presentation::Unit::View
