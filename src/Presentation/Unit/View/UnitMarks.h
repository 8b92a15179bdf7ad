#pragma once

#include <string>
#include <vector>

#include "Domain/Unit/Model/StatusLayers.h"
#include "Presentation/Common/View/ContentImage.h"
#include "Presentation/Common/View/Indicators.h"

/// The small marks of a unit. Their `SetActive` hides the pictures and keeps their room in the layout.
namespace Vorlan::Presentation::Unit::View {

using Common::View::ContentImage;
using Domain::Unit::Model::UnitAttribute;

/// The image of its object, which the owner fills.
class AttackTypeIcon final : public Engine::Component {
 public:
  void SetIcon(Engine::SpritePtr sprite) { Object().Require<Engine::Image>().SetSprite(std::move(sprite)); }
  void SetActive(bool isActive) { Object().Require<Engine::Image>().SetEnabled(isActive); }
};

/// The image of its object, with one of `sprites`, which stand for the numbers from 1.
class NumberedMark : public Engine::Component {
 public:
  void SetActive(bool isActive) { Object().Require<Engine::Image>().SetEnabled(isActive); }

 protected:
  /// Blank for a number without a sprite.
  void Show(int number);
  void ShowNearest(int number) { Show(std::min(std::max(number, 1), static_cast<int>(sprites_->size()))); }

 private:
  Engine::Field<std::vector<Engine::SpritePtr>> sprites_{this, "sprites"};
};

/// A unit's attribute, as a mark or as a ground. Its widgets are `AttributeMark` and `AttributeGround`.
class Attribute final : public NumberedMark {
 public:
  void SetAttribute(UnitAttribute attribute) { Show(ToNumber(attribute)); }
};

/// A unit's awakening level.
class ArousalLevel final : public NumberedMark {
 public:
  void SetArousalLevel(int level) { ShowNearest(level); }
};

/// A unit's class, on a shield that tells the class level.
class ClassIcon final : public NumberedMark {
 public:
  void SetClass(const Domain::Unit::Model::ClassStatus& status) { SetClass(status.Level(), status.ImageName()); }
  void SetClass(int level, const std::string& imageName);
  void SetActive(bool isActive);

 private:
  Engine::Ref<ContentImage> icon_{this, "icon"};
};

/// A class's icon and name.
class ClassName final : public Engine::Component {
 public:
  void Show(std::string name, const std::string& iconName);

 private:
  Engine::Ref<ContentImage> icon_{this, "icon"};
  Engine::Ref<Engine::Label> nameText_{this, "nameText"};
};

/// How far a unit is from its next level.
class ExpGauge final : public Engine::Component {
 public:
  void SetNext(std::uint64_t exp) { SetNextExp(std::to_string(exp)); }
  void SetNextExp(std::string text);
  void SetGauge(float rate) { gauge_->SetFillAmount(rate); }
  void SetExpFill(float rate) { SetGauge(rate); }
  void SetMaxLevel();
  void PlayGaugeAnimation(float from, float to, float duration) { gauge_->PlayAnimation(from, to, duration); }

 private:
  Engine::Ref<Engine::Label> nextExp_{this, "nextExp"};
  Engine::Ref<Engine::Label> maxLabel_{this, "maxLabel"};
  Engine::Ref<Common::View::Gauge> gauge_{this, "gauge"};
};

}  // namespace Vorlan::Presentation::Unit::View
