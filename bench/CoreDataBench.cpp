#include <benchmark/benchmark.h>

#include "Core/Crypto/Crypto.h"
#include "Core/Json/Json.h"

namespace Vorlan {
namespace {

/// Enciphers and deciphers with a 256-bit key and a block of the given bytes; the master cache uses 32.
void Rijndael(benchmark::State& state) {
  const Crypto::RijndaelCbc cipher(std::string(32, 'k'), std::string(static_cast<std::size_t>(state.range(0)), 'v'));
  const std::string plain(4 << 20, 'x');
  for (auto _ : state) benchmark::DoNotOptimize(cipher.Decrypt(cipher.Encrypt(plain)));
  state.SetBytesProcessed(state.iterations() * 2 * std::ssize(plain));
}
BENCHMARK(Rijndael)->Arg(16)->Arg(24)->Arg(32)->Unit(benchmark::kMillisecond);

struct Row {
  std::int64_t Id = 1015001201;
  int GroupId = 1015;
  int Level = 40;
  int Attack = 1280;
  int Defense = 640;
  int HitPoints = 15200;
  float Speed = 1.25f;
  std::string Name = "暁の守り手";
  std::string Description = "前方の敵すべてに攻撃力の150%のダメージを与える";
  std::string StartDate = "2024-05-31 15:00:00";
  VORLAN_FIELDS(Id, GroupId, Level, Attack, Defense, HitPoints, Speed, Name, Description, StartDate)
};

/// Reads 100,000 rows of a typical master table.
void JsonRows(benchmark::State& state) {
  const std::string text = Json::Write(std::vector<Row>(100'000));
  for (auto _ : state) benchmark::DoNotOptimize(Json::Parse<std::vector<Row>>(text));
  state.SetBytesProcessed(state.iterations() * std::ssize(text));
}
BENCHMARK(JsonRows)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Vorlan
