/*
 * Measures reading a whole enciphered bundle from disk; packing, enciphering and writing it happen
 * once, before the timed loop.
 */
#include <benchmark/benchmark.h>

#include "Engine/Storage/Files.h"
#include "Support/Files/TempFolder.h"
#include "ZqLibrary/ContentDelivery/CustomAssetBundleProvider.h"
#include "ZqLibrary/ContentDelivery/SeekableAesStream.h"

namespace Vorlan {
namespace {

using namespace ZqLibrary::ContentDelivery;

/// Opens a stored bundle of 256 files of 128 KB, and reads them all through the deciphering stream.
void BundleRead(benchmark::State& state) {
  Engine::FileSet files;
  for (int i = 0; i < 256; ++i) files[std::to_string(i)] = std::string(128 << 10, 'x');
  std::string stored = Engine::Bundle::Pack(files);
  // Enciphers the packed bytes in place, so it must come before the write.
  BundleCipher("password", "units").Cipher(stored, 0);
  const Testing::TempFolder folder;
  Engine::Files::Write(folder / "units.bundle", stored);

  for (auto _ : state) {
    // Made anew in each iteration, so the cost of opening the bundle is part of the time.
    CustomAssetBundleResource resource(folder / "units.bundle", "password");
    for (const auto& [path, bytes] : files) benchmark::DoNotOptimize(resource.GetAssetBundle()->Read(path));
  }
  // Counts the packed file's size, not just the 32 MB of contents.
  state.SetBytesProcessed(state.iterations() * std::ssize(stored));
}
BENCHMARK(BundleRead)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Vorlan
