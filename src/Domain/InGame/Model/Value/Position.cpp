/*
 * Writes a position as text and steps it toward a point, rounding the result through the
 * constructor.
 */
#include "Domain/InGame/Model/Value/Position.h"

#include "Core/Log.h"

namespace Vorlan::Domain::InGame::Model {

std::string Position::ToString() const { return fmt::format("Position({}, {})", x_, y_); }

Position Position::MoveToward(Vector2 target, float moveDistance) const {
  return Position(MoveTowards(ToVector2(), target, moveDistance));
}

}  // namespace Vorlan::Domain::InGame::Model
