/*
 * Requests pages of the present box and receipts of presents, translating each answer for the
 * caller and keeping nothing between calls.
 */
#include "Data/Repository/Home/PresentRepository.h"

#include "Data/Repository/Translating.h"

namespace Vorlan::Data::Repository {

void PresentRepository::RequestPresentList(Lifetime& lifetime, Api::Connector::Reading reading, int page,
                                           Translation::HomeModel::PresentBoxTabType tabType, OnPage succeeded,
                                           Completion<> failed) {
  // Remembers the tab with the request, since the translation needs it and the player may have
  // changed tabs before the answer comes.
  const auto translate = [this, tabType](const auto& data) { return presents_.TranslatePresents(tabType, data); };
  api_.List(lifetime, reading, {page, ToNumber(tabType)}, Translating(translate, succeeded, failed), failed);
}

void PresentRepository::RequestPresentReceive(Lifetime& lifetime, int page, std::vector<int> ids, OnPage succeeded,
                                              Completion<> failed) {
  // Unlike a list, a receipt is translated without a tab, from the answer alone.
  const auto translate = [this](const auto& data) { return presents_.TranslateReceipt(data); };
  api_.Receive(lifetime, {page, std::move(ids)}, Translating(translate, succeeded, failed), failed);
}

}  // namespace Vorlan::Data::Repository
