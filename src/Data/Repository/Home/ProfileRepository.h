/*
 * Declares the profile requests, which keep no card: each answer is translated and given to its
 * caller.
 */
#pragma once

#include "Data/Api/Connector/HomeApis.h"
#include "Data/Translation/Home/Profile.h"
#include "Domain/Profile/UseCase/ProfileUpdate.h"

namespace Vorlan::Data::Repository {

class ProfileRepository final : public Domain::Profile::UseCase::IProfileService {
 public:
  using Card = Domain::Profile::UseCase::Card;

  ProfileRepository(Api::Connector::IProfileApi& api, const Translation::Profile& profiles) : api_(api), profiles_(profiles) {}

  void RequestGetProfile(Lifetime& lifetime, Completion<Card> succeeded, Completion<> failed) override;
  // Takes the card by reference because its PlayInfoTypes are put in order before sending.
  void RequestProfile(Lifetime& lifetime, Card& profile, Completion<Card> succeeded, Completion<> failed) override;

 private:
  // Builds the completion that both requests give to the API, turning the raw response into a
  // Card.
  [[nodiscard]] Api::Connector::Succeeded<Api::Response::UserProfileApiResponse> Answering(Completion<Card> succeeded,
                                                                                           Completion<> failed) const;

  Api::Connector::IProfileApi& api_;
  const Translation::Profile& profiles_;
};

}  // namespace Vorlan::Data::Repository
