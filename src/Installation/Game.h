#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "Core/Container.h"
#include "Core/Lifetime.h"

namespace Vorlan::Installation {

/// The game on top of the engine's host: making one starts the project container and opens the first scene. The program and the
/// test driver both start it this way, after the host and the settings, and destroy it before them.
class Game {
 public:
  /// The first scene is no `App::Scene`: the scene system knows nothing of it, so the next one comes with no curtain.
  /// A test may `amend` the bindings before they start.
  explicit Game(std::string_view firstScene = "Boot", const std::function<void(Container&)>& amend = {});
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;
  ~Game();

  [[nodiscard]] Container& Project() const { return *project_; }

 private:
  Lifetime readingAhead_;
  std::shared_ptr<Container> project_ = std::make_shared<Container>();
};

}  // namespace Vorlan::Installation
