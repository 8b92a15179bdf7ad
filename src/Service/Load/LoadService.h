/*
 * Passes the default, banner and tips lists from the repository to the loading interface, asking
 * the repository on each call and keeping no list itself.
 */
#pragma once

#include "Data/Repository/TitleRepositories.h"
#include "Domain/Load/UseCase/ILoadService.h"

namespace Vorlan::Service::Load {

namespace Model = Domain::Load::Model;

/// Serves the connecting screen its banners and tips.
class LoadService final : public Domain::Load::UseCase::ILoadService {
 public:
  explicit LoadService(const Data::Repository::LoadRepository& lists) : lists_(lists) {}

  [[nodiscard]] Model::ConnectionModels GetDefaultList() const override { return lists_.GetDefaultList(); }
  [[nodiscard]] Model::ConnectionModels GetBannerList() const override { return lists_.GetBannerList(); }
  [[nodiscard]] Model::ConnectionModels GetTipsList() const override { return lists_.GetTipsList(); }

 private:
  // Held by reference, so the repository must outlive the service.
  const Data::Repository::LoadRepository& lists_;
};

}  // namespace Vorlan::Service::Load
