/*
 * Serves the title screen: page addresses, the start-up request with its version check, and the
 * season's picture and music. The start-up answer passes through `Translating`, while the season
 * is looked up in master data by the clock and compared with what the preferences remember.
 */
#include "Data/Repository/TitleRepositories.h"

#include "Core/Text.h"
#include "Data/Api/Connector/AccountApis.h"
#include "Data/Api/UrlDefine.h"
#include "Data/Repository/Translating.h"
#include "Engine/Storage/Preferences.h"

namespace Vorlan::Data::Repository {
namespace {

using namespace Domain::Title::Model;

// Runs inside `Translating`, so the throw on an unreadable version ends in the `failed` callback.
VersionCheck TranslateStartUp(const Api::Response::StartUpData& result) {
  const auto terms = Text::ParseNumber<int>(result.TermsOfServiceVersion);
  if (!terms) Fail("The version of the terms of service is no number: {}", result.TermsOfServiceVersion);
  return {result.AppVersion, result.PlayStoreUrl, *terms};
}

}  // namespace

std::string TitleRepository::GetUrl(TitleMenuType type) const {
  using Api::UrlDefine;
  if (type == TitleMenuType::TermsOfService) return urls_.GetUrl(UrlDefine::Kind::TermsOfService);
  if (type == TitleMenuType::PrivacyPolicy) return urls_.GetUrl(UrlDefine::Kind::PrivacyPolicy);
  Fail("The title menu's {} has no page.", type);
}

void TitleRepository::RequestStartUp(Lifetime& lifetime, Completion<VersionCheck> succeeded, Completion<> failed) {
  // `failed` is handed over twice: within `Translating` for an unusable answer, and to the
  // connector itself.
  api_.RequestStartUp(lifetime, Translating(TranslateStartUp, succeeded, failed), failed);
}

bool TitleSettingsRepository::IsUpdateTitle() {
  const auto season = FindSeason();
  // The comparison must come before the two writes below, which overwrite the remembered values.
  const bool isUpdate =
      season && (season->ImageName != store_.GetString(TitleImageNameKey) || season->Bgm != store_.GetString(TitleBgmKey));
  store_.SetString(TitleImageNameKey, season ? season->ImageName : "");
  store_.SetString(TitleBgmKey, season ? season->Bgm : "");
  return isUpdate;
}

Master::TitleSettings::RowPtr TitleSettingsRepository::FindSeason() const {
  const DateTime now = clock_.Now();
  for (const auto& season : seasons_.GetList()) {
    const auto start = DateTime::TryParse(season->StartDate);
    const auto end = DateTime::TryParse(season->EndDate);
    if (!start || !end) {
      Log::Warning("The dates of title setting {} cannot be read.", season->TitleSettingsId);
    } else if (*start <= now && now <= *end) {
      return season;
    }
  }
  return nullptr;
}

}  // namespace Vorlan::Data::Repository
