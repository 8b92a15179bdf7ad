/*
 * Loads the master data in a coroutine and hands the caller the game strings as a dictionary once
 * the bridge reports success. If it reports failure, the callback is not called.
 */
#include "Data/Repository/MasterRepository.h"

namespace Vorlan::Data::Repository {
namespace {

using Domain::Master::Model::Master;

Master Translate(const DataStore::Master::GameStrings& gameStrings) {
  Master master;
  for (const auto& row : gameStrings.GetList()) {
    if (!master.GameStringsDictionary.emplace(row->StringKey, row->Body).second) {
      Log::Warning("GameStrings has the key {} twice; the first row counts.", row->StringKey);
    }
  }
  return master;
}

}  // namespace

void MasterRepository::LoadMaster(Lifetime& lifetime, std::function<void(const Master&)> onSucceeded) {
  // Renewing the repository's own lifetime is how a new run displaces a waiting one, while the
  // caller's lifetime guards just the callback.
  Start(lifetime_.Renew(), [this, onSucceeded = lifetime.Guard(std::move(onSucceeded))]() mutable -> Routine {
    if (co_await bridge_.LoadMaster([this](const auto& progress) { progress_.OnNext(progress); })) {
      onSucceeded(Translate(gameStrings_));
    }
  });
}

}  // namespace Vorlan::Data::Repository
