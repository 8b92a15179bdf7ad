#pragma once

#include "Core/Math.h"

namespace Vorlan::Domain::Gadget::Model::GadgetRankColor {

/// The colour that marks a gadget's awakening level; white for any level but 1 to 5.
constexpr Color GetColor(int rank) {
  switch (rank) {
    case 1:
      return {0, 0, 1, 1};
    case 2:
      return {0, 1, 1, 1};
    case 3:
      return {0, 1, 0, 1};
    case 4:
      return {1, 0, 1, 1};
    case 5:
      return {1, 0.92156863F, 0.015686275F, 1};
    default:
      return Color::White();
  }
}

}  // namespace Vorlan::Domain::Gadget::Model::GadgetRankColor
