#include <benchmark/benchmark.h>

#include "Alone.h"
#include "Core/FrameLoop.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Ui/Label.h"

namespace Vorlan::Engine {
namespace {

/// The sample menu on a bare stage.
struct Menu {
  Menu() {
    stage.Load("GalleryMenu");
    loop.Step();
  }

  FrameLoop loop;
  EventSystem events{loop};
  Stage stage{loop, &events};
};

void UiOpenMenu(benchmark::State& state) {
  if (!Testing::IsAlone(state)) return;
  Menu menu;
  for (auto _ : state) {
    menu.stage.Load("GalleryMenu");
    menu.loop.Step();
  }
}
BENCHMARK(UiOpenMenu)->Unit(benchmark::kMicrosecond);

void UiFrameWithChangingLabel(benchmark::State& state) {
  if (!Testing::IsAlone(state)) return;
  Menu menu;
  Label& label = *menu.stage.FindComponent<Label>();
  int count = 0;
  for (auto _ : state) {
    label.SetText(std::to_string(++count % 100));
    menu.loop.Step();
  }
}
BENCHMARK(UiFrameWithChangingLabel)->Unit(benchmark::kMicrosecond);

void UiRaycast(benchmark::State& state) {
  if (!Testing::IsAlone(state)) return;
  Menu menu;
  for (auto _ : state) benchmark::DoNotOptimize(menu.events.Raycast(Screen::Size() / 3));
}
BENCHMARK(UiRaycast)->Unit(benchmark::kMicrosecond);

/// Tutorials look for their targets by the end of a path, many times a frame; this one is absent, so the whole menu is searched.
void UiFindByPath(benchmark::State& state) {
  if (!Testing::IsAlone(state)) return;
  Menu menu;
  for (auto _ : state) benchmark::DoNotOptimize(menu.stage.Find("Window/CloseButton"));
}
BENCHMARK(UiFindByPath)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Vorlan::Engine
