/*
 * Two services of the first start sit here, sharing no state. One sends the chosen hero to the
 * server and lists the heroes on offer; the other asks the server to clear the guided battles and
 * notes in the local settings that this was done.
 */
#pragma once

#include "Data/Api/Connector/AccountApis.h"
#include "Data/DataStore/LocalData/User.h"
#include "Data/Repository/Player/VorlanStrondRepository.h"
#include "Domain/Title/UseCase/TitleServices.h"
#include "Domain/Tutorial/VorlanStrond/UseCase/IVorlanStrondService.h"

namespace Vorlan::Service::Tutorial {

/// Serves the first hero selection.
class VorlanStrondService final : public Domain::Tutorial::VorlanStrond::UseCase::IVorlanStrondService {
 public:
  VorlanStrondService(Data::Api::Connector::IVorlanStrondApi& api, const Data::Repository::VorlanStrondRepository& offers)
      : api_(api), offers_(offers) {}

  void RequestVorlanStrondSelect(Lifetime& lifetime, std::int64_t firstSelectUnitId, Completion<> succeeded,
                                 Completion<> failed) override {
    // The braces build the request from the single id; the answer goes directly to the caller's
    // callbacks.
    api_.RequestVorlanStrondSelect(lifetime, {firstSelectUnitId}, succeeded, failed);
  }
  [[nodiscard]] std::vector<Data::Repository::VorlanStrondRepository::Offer> GetUnitProfiles() const override {
    return offers_.GetUnitProfiles();
  }

 private:
  Data::Api::Connector::IVorlanStrondApi& api_;
  const Data::Repository::VorlanStrondRepository& offers_;
};

/// Has a development server skip the guided battles, at most once.
class TutorialSkipService final : public Domain::Title::UseCase::ITutorialSkipService {
 public:
  TutorialSkipService(Data::Api::Connector::ITutorialClearBattleApi& api,
                      Data::DataStore::LocalData::ITutorialSkipSettings& settings)
      : api_(api), settings_(settings) {}

  [[nodiscard]] bool IsTutorialSkipEnabled() const override { return settings_.IsTutorialSkipEnabled(); }
  [[nodiscard]] bool IsTutorialSkipExecuted() const override { return settings_.IsTutorialSkipExecuted(); }
  void ExecuteTutorialSkip(Lifetime& lifetime, Completion<> onCompleted) override {
    // When there is nothing to do, `onCompleted` still runs, inside this call, so a caller can
    // wait for it in every case.
    if (!IsTutorialSkipEnabled() || IsTutorialSkipExecuted()) return CallIfPresent(onCompleted);
    const auto onCleared = [this, onCompleted] {
      // The flag is set before the caller hears of it, so a check of IsTutorialSkipExecuted from
      // `onCompleted` already sees true.
      settings_.SetIsTutorialSkipExecuted(true);
      CallIfPresent(onCompleted);
    };
    // A failure goes straight to `onCompleted` and leaves the flag unset: the caller moves on as
    // after a success, and a later call asks the server again.
    api_.ClearBattleTutorial(lifetime, onCleared, onCompleted);
  }

 private:
  Data::Api::Connector::ITutorialClearBattleApi& api_;
  Data::DataStore::LocalData::ITutorialSkipSettings& settings_;
};

}  // namespace Vorlan::Service::Tutorial
