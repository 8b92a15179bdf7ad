/*
 * Builds small visual components from markup and reads back the size, scale, opacity or position
 * they leave. The timed ones get one Step first, then StepSeconds carries them to a turning point,
 * where a tolerance allows for the frame it lands on. The fitting and dimming tests call their
 * component directly and read the result at once.
 */
#include "Engine/Ui/Image.h"
#include "Presentation/Common/View/Effects.h"
#include "Support/Logs/Logs.h"
#include "Support/Screen/EngineTest.h"

namespace Vorlan::Presentation::Common::View {
namespace {

using Effects = Testing::EngineTest;

TEST_F(Effects, AFittedImageCoversTheCanvasInItsOwnProportions) {
  struct Case {
    float width, height;
    Vector2 image;
  };
  // Taller than the design: the height decides; wider: the width does.
  for (const Case& c : {Case{2436, 1125, {4500, 1125}}, Case{4096, 512, {4096, 1024}}, Case{2048, 512, {2048, 512}}}) {
    SCOPED_TRACE(c.width);
    auto& fit = Build<CanvasFitImage>(R"(<Object component="CanvasFitImage"><Image id="image"/></Object>)");
    // The expected sizes all keep the proportions 4:1. At 2436 by 1125 the height asks for a width
    // of 1125 × 4 = 4500; at 4096 by 512 the width asks for a height of 4096 / 4 = 1024.
    fit.ResizeImage(c.width, c.height);
    const Vector2 size = fit.Object().GetComponentInChildren<Engine::Image>()->Object().Size();
    EXPECT_NEAR(size.x, c.image.x, 0.5);
    EXPECT_NEAR(size.y, c.image.y, 0.5);
  }
}

TEST_F(Effects, ACardGrowsIntoTheShareOfItsRoomThatIsSpareAndNeverShrinks) {
  struct Case {
    Vector2 room;
    float scale;
  };
  // The height decides, then the width, then the cap; a room short of the share leaves it as it is.
  for (const Case& c : {Case{{1000, 400}, 1.6F}, Case{{500, 800}, 1.25F}, Case{{2000, 2000}, 2}, Case{{1000, 200}, 1}}) {
    SCOPED_TRACE(c.room.y);
    auto& room = Build(fmt::format(R"(<Column size="{} {}" justify="center">
      <Object name="Card" component="RoomScale" share="0.5 0.4" maxScale="2" size="200 100" alignSelf="center"/>
    </Column>)",
                                   c.room.x, c.room.y));
    Step();
    const auto& card = room.Find("Card")->Require<RoomScale>();
    // The smaller of room × share / card size over both axes, held between 1 and maxScale. A room
    // of 1000 by 400 gives min(500 / 200, 160 / 100) = 1.6; one of 1000 by 200 gives 0.8 for the
    // height, which is raised to 1.
    EXPECT_FLOAT_EQ(card.Scale(), c.scale);
    EXPECT_EQ(card.Object().Size(), Vector2(200, 100)) << "its layout is its own";
  }
}

TEST_F(Effects, InactiveGraphicsAreDimmedAndGetTheirOwnOpacitiesBack) {
  auto& inactive = Build<GraphicsInactive>(R"(<Object component="GraphicsInactive">
    <Image name="Full"/><Image name="Half" color="text/0.5"/></Object>)");
  const auto alphas = [&] {
    std::vector<float> found;
    for (Engine::Graphic* graphic : inactive.Object().GetComponentsInChildren<Engine::Graphic>())
      found.push_back(graphic->Alpha());
    return found;
  };
  const std::vector<float> woke = alphas();
  ASSERT_EQ(woke.size(), 2U);
  inactive.SetActive(false);
  const std::vector<float> dimmed = alphas();
  for (std::size_t i = 0; i < woke.size(); ++i) EXPECT_LT(dimmed[i], woke[i]);
  // A second switch-off must neither dim further nor take the dimmed opacities for the ones to
  // give back.
  inactive.SetActive(false);
  EXPECT_EQ(alphas(), dimmed);
  inactive.SetActive(true);
  EXPECT_EQ(alphas(), woke);
}

TEST_F(Effects, AnArrowSwingsToItsDistanceAndBack) {
  auto& arrow = Build<ArrowMover>(R"(<Object component="ArrowMover" moveDistance="-12" moveDuration="0.5"/>)");
  Step();
  StepSeconds(0.5F);
  EXPECT_NEAR(arrow.Object().AnchoredPosition().x, -12, 0.5);
  // The duration covers one way only, so the whole swing takes twice 0.5 seconds.
  StepSeconds(0.5F);
  EXPECT_NEAR(arrow.Object().AnchoredPosition().x, 0, 0.5);
  EXPECT_FLOAT_EQ(arrow.Object().AnchoredPosition().y, 0);
}

TEST_F(Effects, AGroupBlinksAfterItsIntervalForEverAndWithoutAGroupNothingBlinks) {
  auto& blink = Build<Blink>(R"(<Object component="Blink CanvasGroup" blinkDuration="1" blinkInterval="0.5"/>)")
                    .Object()
                    .Require<Engine::CanvasGroup>();
  Step();
  StepSeconds(0.4F);
  EXPECT_FLOAT_EQ(blink.Alpha(), 1) << "still waiting";
  // Each step lands within a frame of a turn.
  StepSeconds(1.1F);
  EXPECT_NEAR(blink.Alpha(), 0, 0.05);
  // The interval is waited out once: the turns fall at 0.5 + 1 = 1.5, then at 2.5 and 3.5 seconds,
  // with no new pause between them.
  StepSeconds(1);
  EXPECT_NEAR(blink.Alpha(), 1, 0.05);
  StepSeconds(1);
  EXPECT_NEAR(blink.Alpha(), 0, 0.05) << "and again";

  Build<Blink>(R"(<Object name="Bare" component="Blink"/>)");
  Step();
  EXPECT_THAT(Testing::LoggedLines(Log::Level::Warning),
              testing::Contains(testing::HasSubstr("Bare has no canvas group to blink")));
}

}  // namespace
}  // namespace Vorlan::Presentation::Common::View
