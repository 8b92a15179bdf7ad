#pragma once

#include <string>

#include "Engine/Ui/Button.h"
#include "Presentation/Common/View/ContentImage.h"

/// A unit's larger pictures. Each fills the `ContentImage` of its object.
namespace Vorlan::Presentation::Unit::View {

class UnitMainView final : public Engine::Component {
 public:
  void LoadImage(const std::string& resourceId);
};

class UnitFullBodyImage final : public Engine::Component {
 public:
  /// Takes a profile's `FullImageName`.
  void LoadImage(const std::string& imageName);
};

class UnitGachaResult final : public Engine::Component {
 public:
  void LoadImage(const std::string& resourceId);
  void SetActive(bool isActive) { Object().Require<Common::View::ContentImage>().SetVisible(isActive); }
};

class IUnitVisualButtonObservable {
 public:
  virtual ~IUnitVisualButtonObservable() = default;
  [[nodiscard]] virtual Stream<> OnTap() const = 0;
};

/// The button that asks for a unit's full picture.
class UnitVisualButton final : public Engine::Component, public IUnitVisualButtonObservable {
 public:
  [[nodiscard]] Stream<> OnTap() const override { return Object().Require<Engine::Button>().OnClick(); }
};

}  // namespace Vorlan::Presentation::Unit::View
