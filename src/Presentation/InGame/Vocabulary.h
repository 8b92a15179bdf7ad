#pragma once

#include "Domain/InGame/Model/Fwd.h"

namespace Vorlan::Presentation::InGame {

/// Many views share a name with the model that they show.
namespace Battle = Domain::InGame::Model;

}  // namespace Vorlan::Presentation::InGame
