#include "Engine/Animation/Skeleton.h"
#include "Engine/Graphics/RasterStore.h"
#include "Support/Logs/Logs.h"
#include "Support/Screen/EngineTest.h"

namespace Vorlan::Engine {
namespace {

using testing::ElementsAre;

const std::map<std::string, std::string, std::less<>> Files = {
    {"Stick.xml", R"(
      <rig>
        <bone name="body"><bone name="arm" at="0 -50"/></bone>
        <animation name="idle" duration="0.5"><event at="0" name="step"/></animation>
        <animation name="attack" duration="0.6">
          <track target="arm" rotation="0; 90"/>
          <event at="0" name="begin"/><event at="0.3" name="impact"/><event at="0.6" name="last"/>
        </animation>
      </rig>)"},
    {"Brute.xml", R"(<rig base="Stick"><animation name="attack" duration="2"/><animation name="open" mirror="false"/></rig>)"},
    {"Lame.xml", "<rig base=\"Stick\">\n<animation name=\"kick\" target=\"leg\" x=\"1\"/></rig>"},
    // A strike's slash shows in its attack and, earlier, in its skill, which also shows an aura and a shout at one moment.
    {"Striker.xml", R"(
      <rig base="Stick">
        <bone name="slash" parent="arm" alpha="0"/><bone name="aura" parent="body" alpha="0"/>
        <bone name="shout" parent="body" alpha="0"/>
        <animation name="attack" duration="0.6"><track target="slash" alpha="0: 0; 0.2: 1; 0.4: 0"/></animation>
        <animation name="skill" duration="1">
          <track target="slash" alpha="0: 0; 0.1: 1; 0.2: 0"/><track target="aura" alpha="0: 0; 0.3: 1"/>
          <track target="shout" alpha="0: 0; 0.3: 1; 0.5: 0"/>
        </animation>
      </rig>)"},
    {"Stick.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-100 -200 200 200">
                       <rect id="body" x="-5" y="-50" width="10" height="50"/><rect id="arm" y="-51" width="80" height="2"/></svg>)"},
};

class SkeletonTest : public Testing::EngineTest {
 protected:
  /// With `animation`, made with it.
  Skeleton& Figure(std::string_view rig = "Stick", std::string_view animation = {}) {
    const Assets::Overlay files([](std::string_view path) {
      const auto file = Files.find(path);
      return file == Files.end() ? std::nullopt : std::optional(file->second);
    });
    const std::string made = animation.empty() ? "" : fmt::format(R"( animation="{}")", animation);
    auto& skeleton = Build<Skeleton>(fmt::format(R"(<Skeleton rig="{}" skin="Stick"{}/>)", rig, made));
    Merge(skeleton.OnEvent(), skeleton.OnComplete()).Subscribe(lifetime_, [this](const std::string& name) {
      heard_.push_back(name);
    });
    return skeleton;
  }

  std::vector<std::string> heard_;
};

TEST_F(SkeletonTest, EachEventFiresExactlyOnceAtAnyFrameLength) {
  Skeleton& skeleton = Figure();
  for (const float frame : {0.001f, 1.0f / 60, 0.1f, 0.3f, 0.59f, 0.6f, 7.0f}) {
    heard_.clear();
    skeleton.SetAnimation("attack_R", false);
    for (float time = 0; time < 1.5f; time += frame) host_.Step(frame);
    EXPECT_THAT(heard_, ElementsAre("begin", "impact", "last", "attack_R")) << frame;
  }
}

TEST_F(SkeletonTest, EveryLoopCompletesAtThePaceOfTheTimeScale) {
  Skeleton& skeleton = Figure();
  skeleton.SetAnimation("idle_L", true);
  skeleton.SetTimeScale(0);
  host_.Step(1);
  EXPECT_THAT(heard_, testing::IsEmpty());
  skeleton.SetTimeScale(2);
  host_.Step(0.6f);
  EXPECT_THAT(heard_, ElementsAre("step", "idle_L", "step", "idle_L", "step"));
}

TEST_F(SkeletonTest, AReplacedOrClearedAnimationReportsNothingMore) {
  Skeleton& skeleton = Figure();
  skeleton.OnEvent().Subscribe(lifetime_, [&](const std::string& name) {
    if (name == "impact") skeleton.SetAnimation("idle_R", true);
    if (name == "step") skeleton.ClearAnimation();
  });
  skeleton.SetAnimation("attack_R", false);
  for (int frame = 0; frame < 3; ++frame) host_.Step(1);
  EXPECT_THAT(heard_, ElementsAre("begin", "impact", "step"));
  EXPECT_EQ(skeleton.CurrentAnimation(), "");

  Testing::ExpectErrorLog("no animation \"attack\"");
  skeleton.SetAnimation("attack", false);
}

TEST_F(SkeletonTest, BoundsFollowThePoseAndTheFacing) {
  Skeleton& skeleton = Figure();
  skeleton.SetAnimation("attack_L", false);
  EXPECT_NEAR(skeleton.Bounds().x, -80, 2.5);
  EXPECT_NEAR(skeleton.Bounds().Max().x, 5, 2.5);
  EXPECT_NEAR(skeleton.BoundsAt(skeleton.Animations().back(), 0.6f).Max().y, 130, 2.5);
}

// A close-up's figure that shows again starts from its first pose: its swung arm, where the last showing left it, neither shows
// in the first frame nor fades into the pose that the animation then begins with.
TEST_F(SkeletonTest, ARewoundFigureShowsItsFirstPoseAtOnce) {
  Skeleton& skeleton = Figure("Stick", "attack_R");
  const float reach = skeleton.Bounds().Max().x;
  host_.Step(0.5f);
  ASSERT_LT(skeleton.Bounds().Max().x, reach / 2) << "the arm did not swing";
  skeleton.Rewind();
  EXPECT_NEAR(skeleton.Bounds().Max().x, reach, 0.5f);
  skeleton.SetAnimation("attack_R", false);
  EXPECT_NEAR(skeleton.Bounds().Max().x, reach, 0.5f);
}

// A figure readied hidden has its parts cut on the workers, and the frame that first draws or measures it takes them. One whose
// frame comes before the workers have cut them cuts them there, the same parts, as the drawings keep what they have cut.
TEST_F(SkeletonTest, PartsCutAsideServeTheFirstFrameThatNeedsThem) {
  const auto names = [](const std::vector<SpritePtr>& parts) {
    std::vector<std::string> named;
    for (const SpritePtr& part : parts) named.push_back(part->Name());
    return named;
  };
  Skeleton& withoutWindow = Figure();
  withoutWindow.CutPartsAside();
  RasterJobs::WaitUntilIdle();
  EXPECT_THAT(withoutWindow.PartsCut(), testing::IsEmpty()) << "Nothing is cut aside without a window.";

  host_.Show();
  ASSERT_NE(Stage::Current().Pictures(), nullptr);
  Skeleton& readied = Figure();
  readied.CutPartsAside();
  RasterJobs::WaitUntilIdle();
  const std::vector<SpritePtr> cut = readied.PartsCut();
  EXPECT_THAT(names(cut), ElementsAre("Stick#body", "Stick#arm"));
  readied.SetAnimation("attack_L", false);
  EXPECT_NEAR(readied.Bounds().x, -80, 2.5);
  EXPECT_EQ(readied.PartsCut(), cut);

  Skeleton& hurried = Figure();
  hurried.CutPartsAside();
  hurried.SetAnimation("attack_L", false);
  EXPECT_NEAR(hurried.Bounds().x, -80, 2.5);
  EXPECT_EQ(hurried.PartsCut(), cut);
  RasterJobs::WaitUntilIdle();
  EXPECT_EQ(hurried.PartsCut(), cut);
}

// Pixels made for a part hidden at rest serve it wherever it shows, so each is posed once for the figure: where the first of
// its animations that shows it first does. Neither the slash's earlier moment in the skill, nor the mirrored animations, which
// show the same, pose it again, and the aura and the shout that show together are posed together.
TEST_F(SkeletonTest, EachPartHiddenAtRestIsPosedOnceForTheFigure) {
  EXPECT_THAT(Figure("Striker").Reveals(), ElementsAre(testing::Pair("attack_L", 0.2F), testing::Pair("skill_L", 0.3F)));
  EXPECT_THAT(Figure().Reveals(), testing::IsEmpty());
}

TEST_F(SkeletonTest, ARigInheritsAndReplacesAnimations) {
  std::vector<std::string> listed;
  for (const auto& animation : Figure("Brute").Animations())
    listed.push_back(fmt::format("{} {}", animation.name, animation.Duration()));
  EXPECT_THAT(listed, ElementsAre("idle_L 0.5", "idle_R 0.5", "attack_L 2", "attack_R 2", "open 0"));
  EXPECT_THAT([this] { Figure("Lame"); },
              testing::ThrowsMessage<std::exception>(testing::HasSubstr("Lame.xml:2: there is no bone \"leg\"")));
}

}  // namespace
}  // namespace Vorlan::Engine
