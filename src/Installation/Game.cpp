#include "Installation/Game.h"

#include "Engine/Scene/Stage.h"

namespace Vorlan::Installation {

Game::Game() { Engine::Stage::Current().Load("Gallery"); }

}  // namespace Vorlan::Installation
