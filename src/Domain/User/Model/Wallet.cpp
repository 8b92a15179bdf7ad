/*
 * Sums, watches and releases the currencies that the wallet holds.
 */
#include "Domain/User/Model/Wallet.h"

#include <algorithm>
#include <limits>

namespace Vorlan::Domain::User::Model {

int Wallet::GetTotalDiamond() const {
  // Widened before adding, since two int amounts can pass the int range: 2,000,000,000 free and as
  // many paid make 4,000,000,000, which is then capped at 2,147,483,647.
  const std::int64_t total = std::int64_t{FreeDiamond.Value()} + PaidDiamond.Value();
  return static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max()));
}

Stream<> Wallet::OnUpdateGachaTickets() const {
  return Merge(gachaTickets_.ObserveAdd().AsEvent(), gachaTickets_.ObserveReplace().AsEvent(),
               gachaTickets_.ObserveRemove().AsEvent(), gachaTickets_.ObserveReset());
}

std::uint64_t Wallet::GetGachaPoint(int gachaId) const {
  // Looks up without inserting, so that asking for an unknown id gives 0 and creates no property.
  const auto found = gachaPoints_.find(gachaId);
  return found == gachaPoints_.end() ? 0 : found->second.Value();
}

void Wallet::Dispose() {
  DisposeAll(FreeDiamond, PaidDiamond, Coin, UnitCoin, gachaTickets_);
  for (auto& [id, point] : gachaPoints_) point.Dispose();
  gachaPoints_.clear();
}

}  // namespace Vorlan::Domain::User::Model
