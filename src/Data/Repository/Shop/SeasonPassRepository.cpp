/*
 * Requests the season pass and its rewards, and keeps part of the last list answer for the queries
 * that follow. GetSeasonPassList has to succeed before the rank-up groups, the purchase state or
 * the unlock effect mean anything, since they read `info_`. Receiving a reward or unlocking a rank
 * leaves that stored state alone, so a new list request is needed to refresh it.
 */
#include "Data/Repository/Shop/SeasonPassRepository.h"

#include <algorithm>

#include "Data/Api/UrlDefine.h"
#include "Data/Repository/Translating.h"
#include "Data/Translation/Answers.h"

namespace Vorlan::Data::Repository {

namespace Model = Domain::Menu::SeasonPassMenu::Model;

namespace {

/// The preference is 1 once the unlocking of that pass's premium track has been shown.
std::string UnlockShownKey(const Api::Response::SeasonPassInfo& info) { return fmt::format("season_pass_{}", info.SeasonPassId); }

// The returned lambda refers to the translation itself, not to a copy, so the translation must
// outlive the request.
auto Granted(const Translation::SeasonPass& translation) {
  return [&translation](const Api::Response::SeasonPassReceiveData& data) { return translation.ReceiveReward(data.Reward); };
}

}  // namespace

void SeasonPassRepository::GetSeasonPassList(Lifetime& lifetime, Api::Connector::Reading reading,
                                             Completion<Model::SeasonPassRewardListModel> succeeded, Completion<> failed) {
  const auto translate = [this](const Api::Response::SeasonPassList& data) {
    const auto& info = Required(data.SeasonPassInfo, "SeasonPassInfo");
    // The last argument is true while the unlocking has not been shown for this pass.
    auto track = translation_.GetSeasonPassRewardCell(info, data, store_.GetInt(UnlockShownKey(info)) == 0);
    const auto isDue = [](const Model::SeasonPassRewardCell& row) {
      return row.Status == Model::SeasonPassRewardStatus::CanReceive;
    };
    // State is stored only once the translation has succeeded, so a faulty answer leaves the
    // former pass and flag in place together.
    info_ = info;
    // The loop reward stands outside RewardList and is tested separately: if it alone can be
    // received, the flag is still true.
    canReceive_ = isDue(track.LoopReward) || std::ranges::any_of(track.RewardList, isDue);
    return track;
  };
  api_.GetSeasonPassList(lifetime, reading, Translating(translate, succeeded, failed), failed);
}

void SeasonPassRepository::UnlockSeasonPassRank(Lifetime& lifetime, int targetRank, Completion<> succeeded, Completion<> failed) {
  api_.UnlockSeasonPassRank(lifetime, targetRank, std::move(succeeded), std::move(failed));
}

void SeasonPassRepository::Receive(Lifetime& lifetime, int rank, bool isPaid, Completion<Rewards> succeeded,
                                   Completion<> failed) {
  api_.Receive(lifetime, rank, isPaid, Translating(Granted(translation_), succeeded, failed), failed);
}

void SeasonPassRepository::ReceiveAll(Lifetime& lifetime, Completion<Rewards> succeeded, Completion<> failed) {
  api_.ReceiveAll(lifetime, Translating(Granted(translation_), succeeded, failed), failed);
}

void SeasonPassRepository::GetSeasonPassDetail(Lifetime& lifetime, Completion<Model::SeasonPassDetailModel> succeeded,
                                               Completion<> failed) {
  // IsPurchased is read when the answer arrives, so a list answer that comes in meanwhile counts.
  const auto translate = [this](const auto& data) { return translation_.GetSeasonPassDetail(data, IsPurchased()); };
  api_.Detail(lifetime, Translating(translate, succeeded, failed), failed);
}

std::vector<Model::SeasonPassRankUpModel> SeasonPassRepository::GetRankUpGroup() const {
  // Every group gets the same cost, that of the pass; only the rank differs.
  return Translation::TranslateAll(info_.RankGroup,
                                   [this](const auto& group) { return Model::SeasonPassRankUpModel{group.Rank, info_.Cost}; });
}

bool SeasonPassRepository::IsUnlockEffect() {
  if (!IsPurchased() || store_.GetInt(UnlockShownKey(info_)) == 1) return false;
  // Recorded before returning, so the effect is offered once per pass. For a purchased pass 7, the
  // first call sets season_pass_7 to 1 and returns true, and the next returns false.
  store_.SetInt(UnlockShownKey(info_), 1);
  return true;
}

std::string SeasonPassRepository::GetUrl(Model::SeasonPassWebviewType type) const {
  using Kind = Api::UrlDefine::Kind;
  switch (type) {
    case Model::SeasonPassWebviewType::PaymentServices:
      return urls_.GetUrl(Kind::PaymentService);
    case Model::SeasonPassWebviewType::Trade:
      return urls_.GetUrl(Kind::Trade);
  }
  // Reached by a type that has no case above.
  Fail("The season pass has no page {}.", type);
}

}  // namespace Vorlan::Data::Repository
