#pragma once

#include <optional>
#include <string>

#include "Presentation/InGame/BT/Vocabulary.h"

namespace Vorlan::Presentation::InGame::BehaviourTrees {

/// An action that drives the tree's enemy through one of the battle's attackers, which `WaitResolve` injects. It refuses to
/// start until both are there.
template <class Attacker>
class AttackAction : public Engine::ActionTask {
 public:
  void Construct(Attacker& attacker) { attacker_ = &attacker; }

 protected:
  std::optional<std::string> OnInit() override {
    if (auto refusal = RequireInjected(attacker_)) return refusal;
    if (!enemy_.Value()) return "敵が見つかりませんでした";
    return std::nullopt;
  }

  Parameter<EnemyModel> enemy_{this, "enemy", EnemyModelVariable()};
  Attacker* attacker_ = nullptr;
};

}  // namespace Vorlan::Presentation::InGame::BehaviourTrees
