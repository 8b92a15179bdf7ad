#pragma once

#include <string>
#include <string_view>

#include "Core/Enum.h"

namespace Vorlan::App::GameStrings {

/// The game's recurring words: the currencies and the units' stats.
VORLAN_ENUM(GameWordKey, Diamond, Coin, Attack = 1000, AttackRange, AttackSpeed, SpecialAttack, CriticalRate, CriticalDamageRate,
            Hp, PhysicalDefense, EnergyDefense, Speed, BlockCount);

class IGameWords {
 public:
  virtual ~IGameWords() = default;
  /// Throws for a word that the table lacks.
  [[nodiscard]] virtual std::string GetWord(GameWordKey key) const = 0;
};

class IGameWordsLoader {
 public:
  virtual ~IGameWordsLoader() = default;
  /// Reads "key,text" lines. A bad line throws and leaves the table as it was.
  virtual void Deserialize(std::string_view text) = 0;
};

}  // namespace Vorlan::App::GameStrings
