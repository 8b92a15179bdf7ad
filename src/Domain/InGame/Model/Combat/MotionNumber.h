#pragma once

namespace Vorlan::Domain::InGame::Model {

/// Which of a unit's attack motions plays, counted from 1 to `Max`.
struct MotionNumber {
  int Max = 1;
  int Number = 1;

  [[nodiscard]] MotionNumber Next() const { return {Max, Number < Max ? Number + 1 : 1}; }
  bool operator==(const MotionNumber&) const = default;
};
using IMotionNumber = MotionNumber;

}  // namespace Vorlan::Domain::InGame::Model
