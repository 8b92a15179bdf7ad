#include <benchmark/benchmark.h>

#include "Alone.h"
#include "Engine/Animation/Rig.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/Drawable.h"
#include "Engine/Graphics/RasterStore.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Template/Assets.h"
#include "Engine/Template/Template.h"

namespace Vorlan::Engine {
namespace {

/// Takes the pixels nowhere, so that only our own share of a frame is timed.
struct NoDevice final : ITextureFactory {
  struct NoTexture final : Texture {
    using Texture::Texture;
    void Upload(int, int, const Bitmap&) override {}
  };

  std::unique_ptr<Texture> CreateTexture(int width, int height) override { return std::make_unique<NoTexture>(width, height); }
};

/// A new texture cache rasterises every picture in the first frames, and a moving one at each size it passes through: a
/// loading cost. Left in, it would be all that a short run measured, as its first frame alone outlasts the run.
constexpr int WarmUpFrames = 120;

/// Times a steady frame of logic and the building of its draw list.
void TimeFrames(benchmark::State& state) {
  NoDevice device;
  RasterStore textures(device);
  const auto frame = [&textures] {
    FrameLoop::Current().Step();
    DrawList list(textures, Screen::Size());
    DrawStage(list);
    textures.EndFrame();
    return list.Batches().size();
  };
  for (int warmUp = 0; warmUp < WarmUpFrames; ++warmUp) frame();
  for ([[maybe_unused]] auto iteration : state) state.counters["batches"] = static_cast<double>(frame());
}

void FrameOfAHundredFigures(benchmark::State& state) {
  if (!Testing::IsAlone(state)) return;
  FrameLoop loop;
  const Stage stage{loop};
  SceneObject::Create("Camera", stage.ActiveScene()).AddComponent<Camera>().SetOrthographicSize(3.75f);
  const auto figure = Template::Parse(
      R"(<Skeleton component="SkeletonRenderer" rig="Gallery/Rig" skin="Gallery/Hero" animation="move_R"/>)", "Figure");
  for (float column = 0; column < 20; ++column) {
    for (float row = 0; row < 5; ++row)
      figure->Instantiate({.scene = &stage.ActiveScene(), .position = Vector3{column * 0.6f - 6, row - 3, row}});
  }
  TimeFrames(state);
}
BENCHMARK(FrameOfAHundredFigures)->Unit(benchmark::kMicrosecond);

void FrameOfAMenu(benchmark::State& state) {
  if (!Testing::IsAlone(state)) return;
  FrameLoop loop;
  Stage stage{loop};
  stage.Load("GalleryMenu");
  TimeFrames(state);
}
BENCHMARK(FrameOfAMenu)->Unit(benchmark::kMicrosecond);

void TypesetANewNumber(benchmark::State& state) {
  int number = 0;
  for ([[maybe_unused]] auto iteration : state)
    benchmark::DoNotOptimize(TextLayout::Create(std::to_string(++number), {.size = 32}));
}
BENCHMARK(TypesetANewNumber)->Unit(benchmark::kMicrosecond);

/// What the first appearance of a figure costs.
void CutOutAndRasteriseAFigure(benchmark::State& state) {
  const std::string svg = *Assets::Read("Gallery/Hero.svg");
  const auto rig = Parsed<RigPtr>("Gallery/Rig");
  for ([[maybe_unused]] auto iteration : state) {
    const auto drawing = Sprite::FromSvg("Hero", svg);
    for (const Rig::Part& part : rig->Parts()) {
      if (const auto sprite = drawing->Part(part.id)) benchmark::DoNotOptimize(sprite->Rasterise(1));
    }
  }
}
BENCHMARK(CutOutAndRasteriseAFigure)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Vorlan::Engine
