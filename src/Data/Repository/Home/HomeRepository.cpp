/*
 * Keeps the latest translated home answer in home_ and serves the banner and badge queries from
 * it. A banner request made before the first answer turns into a full home request, while stamina
 * items are passed on to the battle repository.
 */
#include "Data/Repository/Home/HomeRepository.h"

#include <algorithm>

#include "Data/Repository/Quest/BattleRepository.h"
#include "Data/Repository/Translating.h"

namespace Vorlan::Data::Repository {

namespace Model = Domain::Menu::HomeMenu::Model;
using Domain::Home::Model::BadgeNotification;

void HomeRepository::RequestUseStaminaItem(Lifetime& lifetime, const OrderedMap<std::int64_t, int>& useItems, int diamondAmount,
                                           Completion<> succeeded, Completion<> failed) {
  battles_.RequestUseStaminaItem(lifetime, useItems, diamondAmount, std::move(succeeded), std::move(failed));
}

void HomeRepository::RequestHome(Lifetime& lifetime, Completion<Model::Home> succeeded, Completion<> failed) {
  // Stores the answer before the caller hears of it, so the getters already agree with what
  // succeeded receives.
  const auto translate = [this](const auto& data) {
    home_ = translation_.GetHome(data);
    isAnswered_ = true;
    return home_;
  };
  api_.GetHome(lifetime, Translating(translate, succeeded, failed), failed);
}

void HomeRepository::RequestCampaignBanner(Lifetime& lifetime, Completion<Model::Campaigns> succeeded, Completion<> failed) {
  const auto answer = [succeeded](const Model::Home& home) {
    CallIfPresent(succeeded, Model::Campaigns{home.CampaignBanners, home.PanelMissionBanners});
  };
  // With an answer held, succeeded is served from home_ without a request and failed goes unused.
  isAnswered_ ? answer(home_) : RequestHome(lifetime, answer, std::move(failed));
}

BadgeNotification* HomeRepository::GetBadgeNotification(Domain::Home::Model::BadgeNotificationType type) {
  const auto found = std::ranges::find(home_.BadgeNotifications, type, &BadgeNotification::BadgeType);
  // Points into home_, so the next home answer may leave the pointer dangling.
  return found == home_.BadgeNotifications.end() ? nullptr : &*found;
}

}  // namespace Vorlan::Data::Repository
