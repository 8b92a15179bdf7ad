/*
 * Sends the login, bonus list and advert reward requests, and keeps the translated bonuses in
 * bonuses_ for later queries. Login also renews the player's passes, which decide whether adverts
 * may be skipped, and a list request replaces the bonuses that login left.
 */
#include "Data/Repository/Home/LoginBonusRepository.h"

#include <algorithm>

#include "Data/Repository/Translating.h"
#include "Data/Translation/Shop/UsefulPass.h"

namespace Vorlan::Data::Repository {

void LoginBonusRepository::RequestLogin(Lifetime& lifetime, Completion<bool> succeeded, Completion<> failed) {
  const auto translate = [this](const Api::Response::LoginData& data) {
    // Must come before the bonuses are translated: IsAdSkip on the next line has to reflect the
    // passes of this answer, not those held before login.
    passes_.SetUsefulPassList(Translation::UsefulPass::GetUsefulPassList(data.UsefulPassList));
    bonuses_ = translation_.LoginBonusTopViewModels(data.LoginBonus, passes_.IsAdSkip(), true);
    // The caller learns only whether there is a bonus to show; the bonuses themselves are read
    // through GetLoginBonusList.
    return !bonuses_.empty();
  };
  api_.RequestLogin(lifetime, Translating(translate, succeeded, failed), failed);
}

void LoginBonusRepository::RequestLoginBonusList(Lifetime& lifetime, Completion<Bonuses> succeeded, Completion<> failed,
                                                 bool isLogin) {
  // The passes held when the list is asked for decide whether its adverts may be skipped.
  const auto translate = [this, isLogin, isAdSkip = passes_.IsAdSkip()](const Api::Response::LoginBonusListData& data) {
    return bonuses_ = translation_.LoginBonusTopViewModels(data.LoginBonus, isAdSkip, isLogin);
  };
  api_.LoginBonusList(lifetime, Translating(translate, succeeded, failed), {});
}

void LoginBonusRepository::RequestLoginBonusAdReward(Lifetime& lifetime, int loginBonusSettingId,
                                                     Completion<Bonuses, Granted> succeeded, Completion<> failed) {
  const auto translate = [this](const Api::Response::LoginBonusAdRewardData& data) {
    return translation_.GetLoginBonusAdRewardGroup(Required(data.LoginBonusAdRewardGroup, "LoginBonusAdRewardGroup"), bonuses_);
  };
  // Reads bonuses_ when the answer arrives, after the translation has been given the same list,
  // instead of keeping a copy from the time of the request.
  const Completion<Granted> answer = [this, succeeded](const Granted& granted) { CallIfPresent(succeeded, bonuses_, granted); };
  api_.LoginBonusAdReward(lifetime, {loginBonusSettingId}, Translating(translate, answer, failed), {});
}

void LoginBonusRepository::Clear() {
  bonuses_.clear();
  // Emptying the list is not enough, since HasLoginBonus is also true while the preference says
  // that the bonus has not been displayed.
  preferences_.SetIsLoginBonusDisplayed(true);
}

bool LoginBonusRepository::HasNormalLoginBonus() const {
  return std::ranges::any_of(bonuses_, &Translation::BonusModel::LoginBonusTopViewModel::IsAdReward);
}

}  // namespace Vorlan::Data::Repository
