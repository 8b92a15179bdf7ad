#pragma once

#include <algorithm>
#include <vector>

#include "Core/Random.h"
#include "Domain/InGame/Model/Ally/AllyUnit.h"
#include "Domain/InGame/Model/Enemy/EnemyUnit.h"
#include "Domain/InGame/Model/Placement/AllyPlacement.h"
#include "Domain/InGame/Model/Route/EnemyPlacement.h"
#include "Presentation/InGame/BT/Vocabulary.h"

namespace Vorlan::Presentation::InGame::BehaviourTrees {

[[nodiscard]] inline Battle::Position FieldPosition(const Battle::IAllyUnit& ally) { return ally.Placement().Position().Value(); }
[[nodiscard]] inline Battle::Position FieldPosition(const Battle::IEnemyUnit& enemy) {
  return enemy.Placement().Position().Value();
}
[[nodiscard]] inline Battle::Position PositionOf(const Battle::IDamageable& unit, const Battle::Position& field,
                                                 PositionReference reference) {
  return reference == PositionReference::Body ? unit.BodyArea().Position() : field;
}

/// Keeps the candidates by `method`: all of them, `count` in random order, or the `count` nearest to `enemy` (equal distances
/// keep their order). `positionOf` gives a candidate's field position. Without dice, the random pick keeps the order.
template <class T, class PositionOf>
std::vector<T> Pick(std::vector<T> candidates, PickMethod method, int count, const Battle::IEnemyUnit* enemy, IRandom* random,
                    PositionOf positionOf) {
  if (method == PickMethod::All) return candidates;
  if (method == PickMethod::Random) {
    std::vector<std::pair<float, T>> keyed;
    for (T& candidate : candidates) keyed.emplace_back(random ? random->Value() : 0.0f, std::move(candidate));
    std::ranges::stable_sort(keyed, {}, &std::pair<float, T>::first);
    candidates.clear();
    for (auto& [key, candidate] : keyed) candidates.push_back(std::move(candidate));
  } else if (enemy) {
    const Battle::Position from = FieldPosition(*enemy);
    std::ranges::stable_sort(candidates, {}, [&](const T& candidate) { return positionOf(candidate).Distance(from); });
  }
  candidates.resize(std::min(candidates.size(), static_cast<std::size_t>(std::max(count, 0))));
  return candidates;
}

}  // namespace Vorlan::Presentation::InGame::BehaviourTrees
