#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "Core/Log.h"
#include "Domain/InGame/Model/Deck/Deck.h"
#include "Domain/InGame/Model/Deck/PlayerCost.h"
#include "Domain/InGame/Model/Unit/SpawnedUnitList.h"
#include "Domain/InGame/UseCase/Flow/InGameStatusController.h"
#include "Domain/InGame/UseCase/Spawn/AllySpawner.h"
#include "Engine/Graphics/Drawable.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Host/Window.h"
#include "Engine/Scene/Stage.h"
#include "ProcessTime.h"
#include "Support/Battle/BattleSceneTest.h"
#include "Support/Battle/HeadlessBattle.h"

namespace Vorlan::Testing {
namespace {

using namespace Domain::InGame::Model;

constexpr int EnemyCount = 50;
constexpr int Unkillable = 1'000'000'000;

/// A battle on the harbour map in the real scenes: the veteran's eight heroes against fifty enemies that walk to and fro or
/// circle above for ever, so that every frame has the same crowd, with its texts and shots.
class Crowd final : public BattleSceneTest {
 public:
  Crowd() {
    Container& project = game_->Project();
    project.BindInstance<FakeBattleControls, IInputEnable, IRelocateSelectable>(controls_);
    project.BindInstance<IUnitDetailObservable>(controls_.UnitDetail);
    project.BindInstance<IEnemyDetailObservable>(controls_.EnemyDetail);

    auto handOver = MainQuest(1, 7);
    auto& quest = EditQuest(handOver);
    quest.LimitTime = Unkillable;
    quest.Life = Unkillable;
    constexpr int PingPong = 7;
    constexpr int Circuit = 6;
    const int rows = static_cast<int>(handOver.QuestStageGroups.size());
    for (int row = 0; row < rows; ++row) {
      auto& stage = EditStageRow(handOver.QuestStageGroups[static_cast<std::size_t>(row)]);
      const bool flies = stage.UnitEnemyId == 2005900101;
      stage.DirectionId = flies ? Circuit : PingPong;
      stage.SpawnLimit = EnemyCount / rows + (row < EnemyCount % rows ? 1 : 0);
      stage.SpawnInterval = 300;
      stage.Hp = Unkillable;
      stage.Attack = 1;
    }
    Load(handOver);
    if (!robot_.StepUntil([] { return IsIn("InGame"); }, 120)) Fail("The battle did not begin.");
    InBattle<Domain::InGame::UseCase::IInGameStatusController>().ChangeMode(InGameMode::Play);

    // Deck slot and placement point: melee units and the tank on the lane, the healer behind, shooters beside.
    const std::pair<int, int> placements[] = {{0, 1}, {2, 0}, {3, 3}, {5, 4}, {1, 9}, {4, 7}, {7, 8}, {6, 2}};
    for (const auto [slot, point] : placements) {
      const auto* unit = InBattle<IDeck>().Get(InDeckIndex(slot));
      if (!robot_.StepUntil([unit] { return InBattle<IPlayerCost>().Enough(unit->Cost()); }, 120))
        Fail("The cost of slot {} never came.", slot);
      InBattle<Domain::InGame::UseCase::ISpawnAllyUnitFromDeck>().Do(*unit, PositionId(point));
    }
    robot_.StepSeconds(20);
  }

  void Step() { host_.Step(); }

  std::unique_ptr<Engine::Window> window;

  [[nodiscard]] bool IsFull() const {
    const auto& units = InBattle<ISpawnedUnitList>();
    return units.GetAllyList().Count() == 8 && units.GetEnemyList().Count() == EnemyCount;
  }

 private:
  void TestBody() override {}

  FakeBattleControls controls_;
};

Crowd& TheCrowd() {
  static const auto crowd = std::make_unique<Crowd>();
  return *crowd;
}

/// Takes the pixels nowhere, so that only our own share of a frame is timed.
struct NoDevice final : Engine::ITextureFactory {
  struct NoTexture final : Engine::Texture {
    using Texture::Texture;
    void Upload(int, int, const Engine::Bitmap&) override {}
  };
  std::unique_ptr<Engine::Texture> CreateTexture(int width, int height) override {
    return std::make_unique<NoTexture>(width, height);
  }
};

/// Times the loop by the work of all threads as well: a software renderer draws on many, and on a busy machine the time that
/// passes says more about the neighbours than about the frame.
template <class Frame>
void TimeAllThreads(benchmark::State& state, const Frame& frame) {
  const double start = ProcessMilliseconds();
  for ([[maybe_unused]] auto iteration : state) frame();
  state.counters["allThreadsMs"] = benchmark::Counter((ProcessMilliseconds() - start) / static_cast<double>(state.iterations()),
                                                      benchmark::Counter::kDefaults);
}

void Check(benchmark::State& state, const Crowd& crowd) {
  if (!crowd.IsFull()) state.SkipWithError("The battle did not keep its crowd");
}

/// A new texture cache rasterises every picture on the field, and each effect at every size it grows through, in the first
/// seconds of a battle: a loading cost, which would swamp a frame's if every run of a benchmark began with it.
constexpr int WarmUpFrames = 180;

/// A frame of the battle: its systems, views, texts and shots, and the building of its draw list.
std::size_t LogicFrame(Crowd& crowd, Engine::RasterStore& textures) {
  crowd.Step();
  Engine::DrawList list(textures, Engine::Screen::Size());
  Engine::DrawStage(list);
  textures.EndFrame();
  return list.Batches().size();
}

void BattleFrameLogic(benchmark::State& state) {
  Crowd& crowd = TheCrowd();
  static NoDevice device;
  static const auto textures = [&] {
    auto warm = std::make_unique<Engine::RasterStore>(device);
    for (int frame = 0; frame < WarmUpFrames; ++frame) LogicFrame(crowd, *warm);
    return warm;
  }();
  for ([[maybe_unused]] auto iteration : state) state.counters["batches"] = static_cast<double>(LogicFrame(crowd, *textures));
  Check(state, crowd);
}
BENCHMARK(BattleFrameLogic)->Name("BattleFrame/logic")->Unit(benchmark::kMillisecond);

void DrawnFrame(Crowd& crowd, Engine::Window& window) {
  crowd.Step();
  window.Invalidate();
  window.Show(Engine::DrawStage);
}

/// One offscreen device for both of the benchmarks below, so that they draw from the same warm texture pages. It is closed
/// before the process winds down, while all that it draws still exists.
Engine::Window& TheWindow(Crowd& crowd) {
  if (!crowd.window) {
    crowd.window = std::make_unique<Engine::Window>(Engine::Display::Offscreen, Engine::Screen::Size());
    // The battle's views ready their pictures for the window that draws them, as the game's do.
    Engine::Stage::Current().SetPictures(&crowd.window->Pictures());
    for (int frame = 0; frame < WarmUpFrames; ++frame) DrawnFrame(crowd, *crowd.window);
    std::atexit([] {
      Engine::Stage::Current().SetPictures(nullptr);
      TheCrowd().window.reset();
    });
  }
  return *crowd.window;
}

/// The same frame drawn by the device, offscreen.
void BattleFrameDrawn(benchmark::State& state) {
  Crowd& crowd = TheCrowd();
  Engine::Window& window = TheWindow(crowd);
  TimeAllThreads(state, [&] { DrawnFrame(crowd, window); });
  Check(state, crowd);
}
BENCHMARK(BattleFrameDrawn)->Name("BattleFrame/drawn")->Unit(benchmark::kMillisecond);

/// The device alone, given the triangles of that frame again: what drawing them costs without us.
void BareFrame(benchmark::State& state) {
  Crowd& crowd = TheCrowd();
  Engine::Window& window = TheWindow(crowd);
  DrawnFrame(crowd, window);
  TimeAllThreads(state, [&] { window.Repeat(); });
  Check(state, crowd);
}
BENCHMARK(BareFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Vorlan::Testing
