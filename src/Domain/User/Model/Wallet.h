#pragma once

#include <cstdint>
#include <map>

#include "Core/Reactive/ReactiveCollection.h"
#include "Core/Reactive/ReactiveProperty.h"

namespace Vorlan::Domain::User::Model {

/// The player's currencies, as the server last reported them. Only the user repository writes to it.
class Wallet final : public IDisposable {
 public:
  ReactiveProperty<int> FreeDiamond;
  ReactiveProperty<int> PaidDiamond;
  ReactiveProperty<std::uint64_t> Coin;
  ReactiveProperty<std::uint64_t> UnitCoin;

  [[nodiscard]] int GetTotalDiamond() const;

  /// The count of each ticket id.
  [[nodiscard]] const ReactiveDictionary<int, int>& GachaTickets() const { return gachaTickets_; }
  void SetGachaTicket(int gachaId, int amount) { gachaTickets_.Set(gachaId, amount); }
  /// Fires after every change of the tickets, even a write that changes no count.
  [[nodiscard]] Stream<> OnUpdateGachaTickets() const;

  /// The points of each point id. A property, once there, stays for the life of the wallet.
  [[nodiscard]] const std::map<int, ReactiveProperty<std::uint64_t>>& GachaPoints() const { return gachaPoints_; }
  void SetGachaPoint(int gachaId, std::uint64_t point) { gachaPoints_[gachaId].SetValue(point); }
  [[nodiscard]] std::uint64_t GetGachaPoint(int gachaId) const;

  void Dispose() override;

 private:
  ReactiveDictionary<int, int> gachaTickets_;
  std::map<int, ReactiveProperty<std::uint64_t>> gachaPoints_;
};

}  // namespace Vorlan::Domain::User::Model
