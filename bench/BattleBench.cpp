/*
 * Times single steps of a headless battle whose crowd stays constant. Brawl builds the plan, with
 * heroes, route and enemy waves scaled to the benchmark's argument. BattleTick places the heroes,
 * runs the battle untimed until the crowd is there, times the steps, and then checks that nobody
 * is missing.
 */
#include <benchmark/benchmark.h>

#include "Support/Battle/HeadlessBattle.h"

namespace Vorlan::Testing {
namespace {

// Serves as hit points and as the quest's time limit, so neither deaths nor the clock end the
// battle while it is timed.
constexpr int Unkillable = 1'000'000'000;

/// Eight allies of every type, each with an active skill and an aura, on a circuit that enemies of every kind walk round.
BattlePlan Brawl(int enemyCount) {
  BattlePlan plan;
  plan.Quest.Seconds = Unkillable;
  const std::vector<Vector2> circuit = {{0, 0}, {3, 0}, {6, 0}, {9, 0}, {9, 3}, {6, 3}, {3, 3}, {0, 3}};
  plan.AddRoute(circuit, DirectionType::Loop);

  using enum UnitType;
  for (const UnitType type : {Melee, Melee, Tank, Tank, Shooter, Shooter, Healer, Charger}) {
    // The hero is not yet added, so the size is its own index: the first stands on circuit[0], the
    // eighth on circuit[7]. More heroes than circuit points would read past the end.
    const int slot = plan.AddPlace(circuit[plan.Heroes.size()]);
    const int range = type == Shooter || type == Healer ? 400 : 150;
    plan.Heroes.push_back({.Type = type, .Cost = 1, .HP = Unkillable, .AttackRange = range, .TargetCount = 2, .BlockLevel = 3});
    plan.Skills.Active[slot] = {.Range = Pixel(300),
                                .TargetValue = 3,
                                .CoolTime = PartRate::CreateNormalize(8),
                                .DamageRate = PartRate::One,
                                .AttackContinuousCount = 2};
    plan.Skills.Passive[slot] = {
        {.Range = Pixel(200),
         .TargetSide = slot % 2 == 0 ? TargetSide::Companion : TargetSide::Opponent,
         .TargetType = TargetType::InRange,
         .ConditionType = ConditionType::Exists,
         .Effects = {{slot % 2 == 0 ? EffectType::AttackUp : EffectType::DefenseDown, PartRate::CreateHundred(10)}}}};
  }

  constexpr int Kinds = 10;
  for (int kind = 0; kind < Kinds; ++kind) {
    // The interval shrinks as the limit grows: 200 enemies give 20 of each kind at 1000, 400 give
    // 40 at 500, both spanning 20,000. The count must be a multiple of Kinds, since the division
    // drops any remainder and the final size check would then fail.
    plan.Waves.Add(1, {.Action = kind < 3 ? AttackActionType::Shoot : AttackActionType::Melee,
                       .Move = kind == 0 ? GroundOrAir::Air : GroundOrAir::Ground,
                       .HP = Unkillable,
                       .Attack = 10,
                       .AttackRange = 250,
                       .Speed = 0.8f + 0.1f * static_cast<float>(kind),
                       .SpawnLimit = enemyCount / Kinds,
                       .SpawnInterval = 20'000.0f * Kinds / static_cast<float>(enemyCount)});
  }
  return plan;
}

/// One frame of a battle in full swing, the fake view's share included.
void BattleTick(benchmark::State& state) {
  const auto enemyCount = static_cast<int>(state.range(0));
  BattlePlan plan = Brawl(enemyCount);
  SeededRandom random(1);
  HeadlessBattle battle(plan, random);
  battle.Begin();
  for (int slot = 0; slot < std::ssize(plan.Heroes); ++slot) battle.Place(slot, slot);
  battle.Run(30);

  for (auto _ : state) battle.Loop.Step();

  // Checked after timing, as a smaller crowd or an ended battle would make the steps cheaper and
  // the figure misleading.
  if (std::ssize(battle.Enemies()) != enemyCount || battle.Allies().size() != plan.Heroes.size() || !IsPlay(battle.Mode())) {
    state.SkipWithError("The battle did not keep its size");
  }
}
BENCHMARK(BattleTick)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace Vorlan::Testing
