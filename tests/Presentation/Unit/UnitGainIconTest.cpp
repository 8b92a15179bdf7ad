/*
 * Plays a unit's reinforcement gauge on a small hand-written cell and checks what the player would
 * see and hear: the sounds, the final fill, the level and gain labels, and the number that counts
 * down. A stub service answers from a map of level totals, so the expected numbers follow from the
 * test alone. Each case builds the cell, starts the animation as a routine and steps frame by
 * frame, sampling the count, then destroys the cell before the next case begins.
 */
#include <map>

#include "App/Sound/SoundIds.h"
#include "Presentation/Unit/View/UnitGainIcons.h"
#include "Support/Fakes/RecordedSounds.h"
#include "Support/Fakes/UnitReinforceServiceStub.h"
#include "Support/Samples/SampleUnits.h"
#include "Support/Screen/UiTest.h"

namespace Vorlan::Presentation::Unit::View {
namespace {

using App::Sound::Se;

/// A level table: each level's total at which the next one begins.
class LevelTable final : public Testing::UnitReinforceServiceStub {
 public:
  explicit LevelTable(std::map<int, int> needs) : needs_(std::move(needs)) {}

  [[nodiscard]] std::optional<UnitLevel> RequestUnitLevel(std::int64_t unitId, int level) const override {
    const auto found = needs_.find(level);
    if (found == needs_.end()) return std::nullopt;
    return UnitLevel{.UnitId = unitId, .Level = level, .NeedNextLevelTotalExp = found->second};
  }

 private:
  std::map<int, int> needs_;
};

constexpr std::string_view Cell = R"(
<Row name="Cell" component="UnitIconReinforcement">
  <UnitIcon id="icon"><ArousalLevel id="arousalLevel"/><Label id="cost"/></UnitIcon>
  <Label id="prevLevel"/>
  <Object id="levelUpEffect"><Label id="newLevel" name="NewLevel"/></Object>
  <Animator id="gaugeAnimator"><state name="eff_GaugeMax" clip="Bump"/><FillGauge id="gauge" name="Gauge"/></Animator>
  <Label id="gain" name="Gain"/>
  <Label id="nextExp" name="NextExp" component="CountAnimation"/>
  <Label id="levelMax"/>
</Row>)";

class UnitGainIconTest : public Testing::UiTest {};

TEST_F(UnitGainIconTest, TheGaugeRunsThroughEveryLevelGainedAndTheCountTowardsTheLevelAfter) {
  // Level 2 begins at 100, 3 at 300, 4 at 600; level 4 has no row.
  const LevelTable levels({{1, 100}, {2, 300}, {3, 600}});
  const auto unit = Testing::MakeUnit({.rarity = {.Level = 3, .MaxLevel = 10}});
  // In the first case 450 lies halfway from 300 to 600, so the gauge ends at 0.5 with 150 left to
  // go, and two levels gained mean two level-up sounds. In the second, 150 is a quarter of the way
  // from 100 to 300.
  const struct {
    UnitReinforcement gain;
    std::vector<App::Sound::Se> sounds;
    float gauge;
    std::string level, next;
    bool gainShown;
    std::vector<int> counts;  // where each count begins
  } cases[] = {
      {{unit, 1, 3, 50, 450},
       {Se::UnitExpGaugeReinforce, Se::UnitLevelUp, Se::UnitLevelUp},
       0.5F,
       "3",
       "150",
       true,
       {250, 250, 550}},
      {{unit, 2, 2, 150, 150}, {Se::UnitExpGaugeReinforce}, 0.25F, "2", "150", false, {150}},
      // No row for the level after: a full gauge at once, without a sound.
      {{unit, 3, 4, 400, 700}, {}, 1, "3", "", true, {}},
  };
  for (const auto& [gain, sounds, gauge, level, next, gainShown, counts] : cases) {
    SCOPED_TRACE(gain.BeforeLevel);
    auto& root = Build(fmt::format("<Canvas>{}</Canvas>", Cell));
    Step();
    Testing::RecordedSounds played;
    auto& cell = Below(root, "Cell").Require<UnitIconReinforcement>();
    std::vector<int> begun;
    int last = -1;
    // A count only falls, so a sample above the one before marks a new beginning; that is how 250
    // can be listed twice in a row. An empty label reads as -1, which never counts as a beginning
    // itself.
    const auto note = [&] {
      const std::string text = Below(root, "NextExp").Require<Engine::Label>().Text();
      const int value = text.empty() ? -1 : std::stoi(text);
      if (value > last) begun.push_back(value);
      last = value;
    };
    bool finished = false;
    Core::Start(cell.GetLifetime(), cell.PlayGaugeAnimation(gain, 3, levels, played), [&] { finished = true; });
    // A case with nothing to count must finish inside Start, before any frame; the others must
    // still be running here.
    EXPECT_EQ(finished, counts.empty());
    for (int frame = 0; frame < 240 && !finished; ++frame) {
      if (frame > 0 || !finished) note();
      Step();
    }
    // The loop ends as soon as the routine finishes, so the state after its last step is sampled
    // here.
    note();
    EXPECT_TRUE(finished);
    std::vector<std::string> paths;
    for (const App::Sound::Se sound : sounds) paths.push_back(App::Sound::SoundSeMap::GetFilePath(sound));
    EXPECT_EQ(played.effects, paths);
    EXPECT_FLOAT_EQ(Below(root, "Gauge").Require<Common::View::Gauge>().FillAmount(), gauge);
    EXPECT_EQ(Below(root, "NewLevel").Require<Engine::Label>().Text(), level);
    if (!next.empty()) EXPECT_EQ(Below(root, "NextExp").Require<Engine::Label>().Text(), next);
    EXPECT_EQ(Below(root, "Gain").ActiveSelf(), gainShown);
    EXPECT_EQ(begun, counts);
    root.Destroy();
    Step();
  }
}

}  // namespace
}  // namespace Vorlan::Presentation::Unit::View
