#pragma once

#include <gmock/gmock.h>

#include <chrono>
#include <string_view>

#include "Core/FrameLoop.h"
#include "Engine/Graphics/RasterJobs.h"
#include "Engine/Host/Host.h"
#include "Engine/Template/Template.h"
#include "Support/Files/TempFolder.h"
#include "Support/Screen/Robot.h"
#include "Support/Screen/Roots.h"

namespace Vorlan::Testing {

/// A test with the whole engine, in simulated time and with an empty data folder. Nothing is drawn unless it takes a screenshot.
class EngineTest : public testing::Test {
 protected:
  EngineTest() { isWindowClockStopped_ = false; }

  /// Puts a copy of the markup's root into the scene, under its own name.
  static Engine::SceneObject& Build(std::string_view xml) {
    const auto source = Engine::Template::Parse(xml, "Test");
    Engine::SceneObject& object = source->Instantiate(Testing::AtRoot());
    object.SetName(source->Name());
    return object;
  }

  /// The same, answering the first component `T` at or below the root.
  template <class T>
  static T& Build(std::string_view xml) {
    return *Engine::Handle(Build(xml).GetComponentInChildren<T>(Engine::Inactive::Include));
  }

  void Step(int frames = 1) { robot_.Step(frames); }
  void StepSeconds(float seconds) { robot_.StepSeconds(seconds); }

  /// Steps and draws frames, each then waiting for the pictures begun aside, so that what they began is made.
  void StepDrawnAndMade(int frames) {
    for (; frames > 0; --frames) {
      Step();
      host_.Show();
      Engine::RasterJobs::WaitUntilIdle();
    }
  }

  /// Steps and draws frames without waiting for the pictures begun aside, and expects none of them to wait for its pictures.
  void ExpectNoFrameHeld(int frames, std::string_view what) {
    for (int frame = 0; frame < frames; ++frame) {
      Step();
      host_.Show();
      EXPECT_FALSE(host_.IsHoldingFrame()) << "A frame of " << what << " waited for its pictures, " << frame << " frames in.";
    }
  }

  /// The window's clock here: the frame loop's time, so that the last frame stays for pictures being made aside for the same
  /// frames however long the machine takes over them.
  static std::chrono::steady_clock::time_point LoopTime() {
    if (isWindowClockStopped_) return {};
    const std::chrono::duration<double> time(FrameLoop::Current().UnscaledTime());
    return std::chrono::steady_clock::time_point(std::chrono::duration_cast<std::chrono::steady_clock::duration>(time));
  }

  /// Has the last frame stay for pictures being made until they come, for a test whose pictures come only once it lets them
  /// and which steps frames meanwhile: a frame past the window's longest hold would wait for them.
  static void StopWindowClock() { isWindowClockStopped_ = true; }

  static inline bool isWindowClockStopped_ = false;
  TempFolder dataFolder_;
  Engine::Host host_{{.dataFolder = dataFolder_.Path(), .clock = &LoopTime}};
  Robot robot_{host_};
  Lifetime lifetime_;
};

}  // namespace Vorlan::Testing
