/*
 * Names a segment of the route network and tells whether a route contains it, whichever way it is
 * walked.
 */
#include "Domain/InGame/Model/Route/DirectionLine.h"

#include <algorithm>
#include <cctype>

namespace Vorlan::Domain::InGame::Model {

std::string DirectionLine::LineName() const {
  const auto& first = point1_->Label().Value();
  const auto& second = point2_->Label().Value();
  // Takes an unsigned char because toupper is undefined for negative values.
  const auto upper = [](unsigned char letter) { return std::toupper(letter); };
  return std::ranges::lexicographical_compare(second, first, {}, upper, upper) ? second + "_" + first : first + "_" + second;
}

bool DirectionLine::ExistsInDirections(const UnitDirections& directions) const {
  const auto& points = directions.Points;
  if (IsOnPoint()) return std::ranges::find(points, *point1_) != points.end();
  const auto joins = [this](const UnitDirectionPoint& a, const UnitDirectionPoint& b) { return Joins(a.Label(), b.Label()); };
  if (std::ranges::adjacent_find(points, joins) != points.end()) return true;
  // A loop's closing segment joins the last point to the seam, which are not neighbours in the
  // list. With four points and seam 1, it joins points 3 and 1.
  return IsLoop(directions.DirectionType) && joins(points.back(), directions.Point(directions.SeamIndex));
}

}  // namespace Vorlan::Domain::InGame::Model
