#pragma once

#include <string>

namespace Vorlan::Engine {
class Stage;
}

namespace Vorlan::Domain::Menu::HomeMenu::UseCase {

/// An empty object that tells the tutorials, which look for it by name, how far the home scene has come. It goes with the scene.
class SceneMarker {
 public:
  SceneMarker(Engine::Stage& stage, std::string name) : stage_(stage), name_(std::move(name)) {}
  /// Only the first call creates the object.
  void Place();

 private:
  Engine::Stage& stage_;
  std::string name_;
  bool isPlaced_ = false;
};

}  // namespace Vorlan::Domain::Menu::HomeMenu::UseCase
