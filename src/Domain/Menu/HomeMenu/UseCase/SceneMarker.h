#pragma once

#include <string>

namespace Vorlan::Domain::Menu::HomeMenu::UseCase {

/// An empty object that tells the tutorials, which look for it by name, how far the home scene has come. It goes with the scene.
class SceneMarker {
 public:
  explicit SceneMarker(std::string name) : name_(std::move(name)) {}
  /// Only the first call creates the object.
  void Place();

 private:
  std::string name_;
  bool isPlaced_ = false;
};

}  // namespace Vorlan::Domain::Menu::HomeMenu::UseCase
