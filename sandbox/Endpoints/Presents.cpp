// The present box: what the operators have sent, waiting to be taken, and what was taken.

#include "sandbox/Game/Endpoint.h"
#include "sandbox/Game/Inventory.h"

namespace Vorlan::Sandbox {
namespace {

constexpr Int PerPage = 6;
/// How many taken presents the history keeps.
constexpr Int HistoryLength = 30;

/// The player's presents; the first look gives them those of the game data, dated from that day.
Table& PresentsOf(Call& call) {
  Table& presents = call.player.Notes("Presents");
  Table& seeded = call.player.Notes("PresentsSeeded");
  if (seeded.empty()) {
    for (const Row& row : call.data["Presents"]) {
      presents.AddNumbered(call.Dated(row).Update({{"IsReceived", 0}, {"ReceivedAt", ""}}));
    }
    seeded.push_back(Row{{"Done", 1}});
  }
  return presents;
}

bool IsExpired(const Call& call, const Row& present) {
  const std::string expires = present.Text("ExpiresDate");
  const auto date = DateTime::TryParse(expires);
  return date && call.now > *date;
}

bool IsWaiting(const Call& call, const Row& present) { return present.Number("IsReceived") == 0 && !IsExpired(call, present); }

/// The list that a tab shows: the waiting ones oldest first, the taken ones newest first.
Table ListOf(Call& call, Int listType) {
  Table list;
  for (const Row& present : PresentsOf(call)) {
    if (listType == 0 ? IsWaiting(call, present) : present.Number("IsReceived") != 0) list.push_back(present);
  }
  if (listType == 1) {
    std::stable_sort(list.begin(), list.end(),
                     [](const Row& a, const Row& b) { return a.Text("ReceivedAt") > b.Text("ReceivedAt"); });
    if (std::ssize(list) > HistoryLength) list.resize(HistoryLength);
  }
  return list;
}

/// A present of the game data names its item; one that a feature sent holds it in columns.
Item ItemOf(const Call& call, const Row& present) {
  return present.Contains("ItemType") ? Item::Of(present) : call.data.ReadItem(present.Text("Reward"));
}

Row Entry(const Call& call, const Row& present) {
  return ItemOf(call, present)
      .ToRow()
      .Update(present.Only({"Id", "IsReceived", "ReceivedAt", "ExpiresDate", "Comment", "CreatedAt"}))
      .Update({{"ExtendValue", 0}});
}

/// A page of a list; a page past the last is the last, so that a receipt that empties a page still answers one.
Row Page(Call& call, Int listType, Int page) {
  const Table list = ListOf(call, listType);
  const Int lastPage = std::max<Int>(1, (std::ssize(list) + PerPage - 1) / PerPage);
  page = std::clamp<Int>(page, 1, lastPage);
  const Int from = (page - 1) * PerPage;
  const Int to = std::min<Int>(from + PerPage, std::ssize(list));
  Table data;
  for (Int i = from; i < to; ++i) data.push_back(Entry(call, list[i]));
  return Row{{"CurrentPage", page},
             {"From", list.empty() ? 0 : from + 1},
             {"LastPage", lastPage},
             {"PerPage", PerPage},
             {"To", to},
             {"Total", std::ssize(list)},
             {"Data", data}};
}

Int WaitingCount(Call& call) { return std::ssize(ListOf(call, 0)); }

Json::Value List(Call& call) { return Page(call, call.Number("ListType", 0, 1), call.Number("Page", 1)); }

Json::Value Receive(Call& call) {
  const Int page = call.Number("Page", 1);
  const std::vector<Int> ids = call.Numbers("Ids");
  Require(!ids.empty(), "no present is named");
  Table received;
  for (const Int id : ids) {
    Row* present = PresentsOf(call).Find({{"Id", id}});
    Require(present != nullptr, "there is no such present");
    // A present taken already or gone by its date is skipped, as a second tap on a slow line would be.
    if (!IsWaiting(call, *present)) continue;
    for (const Row& item : Grant(call, ItemOf(call, *present))) received.push_back(item);
    present->Update({{"IsReceived", 1}, {"ReceivedAt", call.now.ToString()}});
  }
  return Page(call, 0, page)
      .Update({{"ReceiveResult", Row{{"NotReceiveCount", 0}, {"ReceiveItems", received}}},
               {"Badges", Row{{"PresentCount", WaitingCount(call)}}}});
}

}  // namespace

void SendToPresentBox(Call& call, const std::vector<Item>& items, const std::string& comment) {
  Table& presents = PresentsOf(call);
  for (const Item& item : items) {
    presents.AddNumbered(item.ToRow().Update({{"Reward", ""},
                                              {"Comment", comment},
                                              {"CreatedAt", call.now.ToString()},
                                              {"ExpiresDate", ""},
                                              {"IsReceived", 0},
                                              {"ReceivedAt", ""}}));
  }
}

namespace {

const Endpoint Endpoints[] = {{Method::Get, "Present/List", List}, {Method::Post, "Present/Receive", Receive}};

const After badge{"Home", [](Call& call, Json::Value& home) { home["Badges"]["PresentCount"] = WaitingCount(call); }};

}  // namespace
}  // namespace Vorlan::Sandbox
