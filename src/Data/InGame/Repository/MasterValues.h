#pragma once

#include <cstdint>

#include "Core/Text.h"
#include "Data/InGame/Repositories.h"
#include "Domain/InGame/Model/Deck/Deck.h"

/// The units of the master tables: milliseconds, pixels, and parts per ten thousand.
namespace Vorlan::Data::InGame::Repository {

using Domain::Unit::Model::MasterTime;

constexpr Battle::Pixel Pixels(int length) { return Battle::Pixel(static_cast<float>(length)); }
constexpr Battle::PartRate Rate(int perTenThousand) {
  return Battle::PartRate::CreateTenThousand(static_cast<float>(perTenThousand));
}

template <class Stat>
constexpr Stat Amount(int value) {
  return Stat(static_cast<float>(value));
}

/// The hero's key in the master tables; 0 for an id that is no number.
inline std::int64_t MasterIdOf(const Battle::DeckUnit& hero) {
  return Text::ParseNumber<std::int64_t>(hero.UnitId().Value()).value_or(0);
}

}  // namespace Vorlan::Data::InGame::Repository
