#pragma once

#include <string>

#include "Domain/InGame/Model/Effect/EffectCodes.h"

// Labels of the effect nodes for a tree's viewer, in markup colours: an ailment, a status up or down, or "--未設定--" for a node
// without a type. A code without a name of its own shows its enumerator's name.
namespace Vorlan::Presentation::InGame::BehaviourTrees {

namespace DisorderTypeExtensions {
[[nodiscard]] std::string ColoredLabel(Domain::InGame::Model::DisorderType type);
}

namespace StatusUpDownTypeExtensions {
[[nodiscard]] std::string ColoredLabel(Domain::InGame::Model::StatusUpDownType type);
}

}  // namespace Vorlan::Presentation::InGame::BehaviourTrees
