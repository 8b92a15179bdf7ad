/*
 * Declares the season pass service, in which one request feeds several queries. A successful list
 * answer fills `info_` and `canReceive_`, and the rank, purchase and reward queries then answer
 * from these without asking the server. The unlock effect also depends on the preferences, which
 * remember per pass whether it was shown.
 */
#pragma once

#include <string>
#include <vector>

#include "Data/Api/Connector/ShopApis.h"
#include "Data/Api/UrlDefine.h"
#include "Data/Translation/Shop/SeasonPass.h"
#include "Domain/Menu/SeasonPassMenu/UseCase/SeasonPassPorts.h"
#include "Engine/Storage/Preferences.h"

namespace Vorlan::Data::Repository {

/// The requests of the season pass. It holds the last list answer for the queries.
class SeasonPassRepository final : public Domain::Menu::SeasonPassMenu::UseCase::ISeasonPassService {
 public:
  SeasonPassRepository(Api::Connector::ISeasonPassApi& api, const Translation::SeasonPass& translation,
                       Engine::Preferences& store, const Api::UrlDefine& urls)
      : api_(api), translation_(translation), store_(store), urls_(urls) {}

  void GetSeasonPassList(Lifetime& lifetime, Api::Connector::Reading reading,
                         Completion<Translation::SeasonModel::SeasonPassRewardListModel> succeeded, Completion<> failed) override;
  void UnlockSeasonPassRank(Lifetime& lifetime, int targetRank, Completion<> succeeded, Completion<> failed) override;
  void Receive(Lifetime& lifetime, int rank, bool isPaid, Completion<Rewards> succeeded, Completion<> failed) override;
  void ReceiveAll(Lifetime& lifetime, Completion<Rewards> succeeded, Completion<> failed) override;
  void GetSeasonPassDetail(Lifetime& lifetime, Completion<Translation::SeasonModel::SeasonPassDetailModel> succeeded,
                           Completion<> failed) override;

  // Worked out from the stored answer on each call, so it changes only with a new list.
  [[nodiscard]] Translation::SeasonModel::SeasonPassRank GetSeasonPassRank() const override {
    return translation_.GetSeasonPassRank(info_);
  }
  // Tells whether a reward was waiting at the last list answer; receiving it does not clear the
  // flag.
  [[nodiscard]] bool CanReceive() const override { return canReceive_; }
  [[nodiscard]] bool IsPurchased() const override { return info_.UserSeasonPass.IsPaid != 0; }
  [[nodiscard]] std::vector<Translation::SeasonModel::SeasonPassRankUpModel> GetRankUpGroup() const override;
  // Not a plain query: returning true also marks the effect as shown, so the result must be used.
  [[nodiscard]] bool IsUnlockEffect() override;
  [[nodiscard]] std::string GetUrl(Translation::SeasonModel::SeasonPassWebviewType type) const override;

 private:
  Api::Connector::ISeasonPassApi& api_;
  const Translation::SeasonPass& translation_;
  Engine::Preferences& store_;
  const Api::UrlDefine& urls_;
  // Replaced as a whole by each list answer that could be translated.
  Api::Response::SeasonPassInfo info_;
  // Set together with `info_`, so the two describe the same answer.
  bool canReceive_ = false;
};

}  // namespace Vorlan::Data::Repository
