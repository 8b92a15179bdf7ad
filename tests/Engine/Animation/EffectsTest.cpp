/*
 * Checks particle systems, trails and the camera rig by building them from markup, running them
 * for a set time and comparing counts and positions. The times are chosen away from the moments at
 * which something is born or dies, so that a frame more or less does not change a count.
 */
#include "Engine/Animation/CameraRig.h"
#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Animation/TrailRenderer.h"
#include "Engine/Graphics/Camera.h"
#include "Support/Screen/EngineTest.h"

namespace Vorlan::Engine {
namespace {

using EffectsTest = Testing::EngineTest;

TEST_F(EffectsTest, ParticlesPlayUntilTheLastHasGoneAndPauseAsAFamily) {
  auto& main = Build<ParticleSystem>(R"(
    <ParticleSystem autoplay="false" duration="0.1" burst="3" life="0.3">
      <ParticleSystem autoplay="false" delay="0.5" duration="0.5" rate="21" life="1"/>
    </ParticleSystem>)");
  const auto& child = main.Object().Child(0).Require<ParticleSystem>();
  main.Play();
  StepSeconds(0.2f);
  EXPECT_EQ(main.ParticleCount(), 3);
  StepSeconds(0.2f);
  EXPECT_FALSE(main.IsPlaying());

  main.Pause();
  StepSeconds(5);
  EXPECT_TRUE(child.IsPaused());
  main.Play();
  // Play has now run for 1.2 seconds, the pause left out. The child emits from 0.5 to 1.0 at 21 a
  // second, which makes 10 whole particles, and none of them has lived its second yet.
  StepSeconds(0.8f);
  EXPECT_EQ(main.ParticleCount(), 0) << "resuming must not fire the finished burst again";
  EXPECT_EQ(child.ParticleCount(), 10);
  StepSeconds(1);
  EXPECT_FALSE(child.IsPlaying());
}

TEST_F(EffectsTest, ALoopFollowsTheSimulationSpeedAndEndsOnlyWhenStopped) {
  auto& particles = Build<ParticleSystem>(R"(<ParticleSystem loop="true" duration="0.5" burst="2" life="10"/>)");
  particles.SetSimulationSpeed(0);
  StepSeconds(1);
  EXPECT_EQ(particles.ParticleCount(), 0);
  particles.SetSimulationSpeed(2);
  // At double speed this is 1.8 seconds of simulation, so loops begin at 0, 0.5, 1 and 1.5, and
  // four bursts of 2 make 8.
  StepSeconds(0.9f);
  particles.Stop();
  StepSeconds(1);
  EXPECT_EQ(particles.ParticleCount(), 8);
  StepSeconds(5);
  EXPECT_FALSE(particles.IsPlaying());
}

TEST_F(EffectsTest, ATrailHoldsStillForAHugeTimeAndThenFadesFromWhereItWas) {
  auto& trail = Build<TrailRenderer>(R"(<TrailRenderer time="1"/>)");
  for (float x = 0; x < 10; ++x) {
    trail.Object().SetPosition({x, 0, 0});
    Step();
  }
  trail.SetTime(std::numeric_limits<float>::max());
  StepSeconds(3);
  trail.SetTime(1);
  // The three seconds under the huge time must not count as age, or the points would be gone at
  // once.
  StepSeconds(0.5f);
  EXPECT_EQ(trail.PointCount(), 10);
  StepSeconds(0.6f);
  EXPECT_EQ(trail.PointCount(), 1);
}

TEST_F(EffectsTest, TheCameraRigKeepsTheViewInBoundsButMayShakePastThem) {
  auto& rig = Build<CameraRig>(R"(<Camera component="CameraRig" z="-10"/>)");
  const SceneObject& camera = rig.Object();
  rig.SetScreenSize(3.75f);
  // The bounds are 4 high and the view is 7.5, so it cannot fit and is centred at y 1, midway
  // between -1 and 3.
  rig.SetBoundaries({.left = -10, .right = 10, .top = 3, .bottom = -1});
  rig.MoveInstantly({50, 50});
  EXPECT_NEAR(Camera::Main()->View().Max().x, 10, 1e-4);
  EXPECT_EQ(camera.Position().y, 1) << "bounds that are too tight centre the view";

  const Vector3 rest = camera.Position();
  rig.Shake({.duration = 0.5f, .strength = {1, 1}});
  Step(3);
  EXPECT_GT(Distance(camera.Position().XY(), rest.XY()), 0.3f);
  Step(30);
  EXPECT_EQ(camera.Position(), rest);

  rig.AddTarget(Build(R"(<Object x="-2"/>)"));
  StepSeconds(3);
  EXPECT_NEAR(camera.Position().x, -2, 0.01);
}

TEST_F(EffectsTest, PanningKeepsTheGroundUnderTheFingerUntilItIsSwitchedOff) {
  SceneObject& camera = Build(R"(<Camera component="CameraRig CameraPanAndZoom" orthographicSize="3.75"/>)");
  // The camera moves against the finger: 100 to the right on the screen takes it one unit to the
  // left.
  robot_.DragBetween({600, 300}, {700, 300});
  EXPECT_NEAR(camera.Position().x, -1, 1e-3);
  camera.Require<CameraPanAndZoom>().SetEnabled(false);
  robot_.DragBetween({600, 300}, {700, 300});
  EXPECT_NEAR(camera.Position().x, -1, 1e-3);
}

}  // namespace
}  // namespace Vorlan::Engine
