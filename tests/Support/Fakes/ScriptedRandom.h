#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>

#include "Core/Random.h"

namespace Vorlan::Testing {

/// Answers with the numbers that a test has queued, and with the lower end of
/// the range once they are used up. A queued number outside the range that is
/// asked for fails the test.
class ScriptedRandom final : public IRandom {
 public:
  void QueueInts(std::initializer_list<int> values) { ints_.insert(ints_.end(), values); }
  void QueueFloats(std::initializer_list<float> values) { floats_.insert(floats_.end(), values); }

  int Range(int min, int maxExclusive) override { return Take(ints_, min, maxExclusive - 1); }
  float Range(float min, float max) override { return Take(floats_, min, max); }

 private:
  template <class T>
  static T Take(std::deque<T>& queue, T min, T max) {
    if (queue.empty()) return min;
    const T value = queue.front();
    queue.pop_front();
    EXPECT_TRUE(min <= value && value <= max) << "the scripted " << value << " is outside " << min << " to " << max;
    return value;
  }

  std::deque<int> ints_;
  std::deque<float> floats_;
};

}  // namespace Vorlan::Testing
