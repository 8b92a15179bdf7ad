/*
 * Measures publishing one value to a hundred subscribers that all add into one shared sum.
 */
#include <benchmark/benchmark.h>

#include "Core/Reactive/Stream.h"

namespace Vorlan {
namespace {

void StreamPublish(benchmark::State& state) {
  Subject<int> subject;
  Lifetime lifetime;
  int sum = 0;
  for (int i = 0; i < state.range(0); ++i) subject.Subscribe(lifetime, [&sum](int value) { sum += value; });
  for (auto _ : state) {
    // Reset each round, so the int cannot overflow however long it runs.
    sum = 0;
    subject.OnNext(1);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(StreamPublish)->Arg(100);

}  // namespace
}  // namespace Vorlan
