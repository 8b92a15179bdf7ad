#pragma once

namespace Vorlan::Installation {

/// The game on top of the engine's host: making one opens its first scene. The program and the test driver both start it this
/// way, after the host and the settings, and destroy it before them.
class Game {
 public:
  Game();
};

}  // namespace Vorlan::Installation
