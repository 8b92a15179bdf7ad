/*
 * Reads and updates the player's profile card; both requests share one translating step, so an
 * update is answered with a card in the same form as a reading.
 */
#include "Data/Repository/Home/ProfileRepository.h"

#include <algorithm>

#include "Data/Repository/Translating.h"

namespace Vorlan::Data::Repository {

void ProfileRepository::RequestGetProfile(Lifetime& lifetime, Completion<Card> succeeded, Completion<> failed) {
  api_.GetProfile(lifetime, Answering(succeeded, failed), failed);
}

void ProfileRepository::RequestProfile(Lifetime& lifetime, Card& profile, Completion<Card> succeeded, Completion<> failed) {
  // Sorts the caller's own card, not a copy, so the new order stays with the caller even if the
  // request fails. It must precede ToUpdate, which builds the request from the card.
  std::ranges::sort(profile.PlayInfoTypes);
  api_.UpdateProfile(lifetime, Translation::Profile::ToUpdate(profile), Answering(succeeded, failed), failed);
}

Api::Connector::Succeeded<Api::Response::UserProfileApiResponse> ProfileRepository::Answering(Completion<Card> succeeded,
                                                                                              Completion<> failed) const {
  const auto translate = [this](const auto& data) {
    return profiles_.TranslateProfile(Required(data.ProfileInfo, "ProfileInfo"));
  };
  return Translating(translate, std::move(succeeded), std::move(failed));
}

}  // namespace Vorlan::Data::Repository
