#pragma once

#include <optional>
#include <string>
#include <vector>

#include "App/Modal/ParametersOf.h"
#include "Core/DateTime.h"
#include "Domain/Item/Model/Item.h"

namespace Vorlan::Domain::Menu::HomeMenu::Model {

VORLAN_ENUM(PresentBoxTabType, NotReceived, ReceiptHistory);

struct Present {
  int Id = 0;
  Domain::Item::Model::ItemPtr Item;
  int Amount = 0;
  int ExtendValue = 0;
  /// The reason for the present.
  std::string Comment;
  bool IsReceived = false;
  std::optional<DateTime> ReceivedAt;
  /// None for a present that keeps for ever.
  std::optional<DateTime> ExpiresDate;
  DateTime CreatedAt;

  [[nodiscard]] bool IsExpired(DateTime now) const { return ExpiresDate && now > *ExpiresDate; }
};

/// One page of the present box. The received items and the two counts are filled only by the answer to a receipt.
struct Presents {
  int Page = 1;
  int MaxPage = 1;
  int PerPage = 0;
  /// The entries of the tab's whole list, over all its pages, when the server tells.
  std::optional<int> Total;
  std::vector<Present> PresentList;
  PresentBoxTabType TabType{};
  std::vector<Item::Model::Reward> ReceivedItems;
  /// The entries that the item limit held back.
  int NotReceivedItemCount = 0;
  int RemainPresentCount = 0;
  /// Set on a page read again for a receipt whose answer named nothing, when `RemainPresentCount` could be counted from it: the
  /// header's badge then follows it as it follows a receipt's page.
  bool CountsWhatIsLeft = false;
};

struct PresentBox {
  /// The page on show.
  Model::Presents Presents;
};
using ModalPresentBoxParameters = App::Modal::ParametersOf<"ModalPresentBox", PresentBox>;

}  // namespace Vorlan::Domain::Menu::HomeMenu::Model
