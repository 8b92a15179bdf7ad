/*
 * Two thin adapters put the title domain's interfaces in front of their repositories. Neither
 * keeps state of its own, so each answer is whatever the repository gives at the moment of the
 * call.
 */
#pragma once

#include "Data/Repository/TitleRepositories.h"
#include "Domain/Title/UseCase/TitleServices.h"

namespace Vorlan::Service::Title {

namespace Model = Domain::Title::Model;

/// Serves the title screen.
class TitleService final : public Domain::Title::UseCase::ITitleService {
 public:
  explicit TitleService(Data::Repository::TitleRepository& title) : title_(title) {}

  [[nodiscard]] std::string GetUrl(Model::TitleMenuType type) const override { return title_.GetUrl(type); }
  // Both callbacks and the lifetime are handed on unchanged; the version check that reaches
  // `succeeded` is the answer to the repository's start-up request.
  void GetTermsOfServiceVersion(Lifetime& lifetime, Completion<Model::VersionCheck> succeeded, Completion<> failed) override {
    title_.RequestStartUp(lifetime, succeeded, failed);
  }

 private:
  Data::Repository::TitleRepository& title_;
};

/// Tells the home screen when the title's season has changed.
class TitleSettingsService final : public Domain::Title::UseCase::ITitleSettingsService {
 public:
  explicit TitleSettingsService(Data::Repository::TitleSettingsRepository& seasons) : seasons_(seasons) {}

  bool IsUpdateTitle() override { return seasons_.IsUpdateTitle(); }

 private:
  // Not owned; it must outlive the service.
  Data::Repository::TitleSettingsRepository& seasons_;
};

}  // namespace Vorlan::Service::Title
