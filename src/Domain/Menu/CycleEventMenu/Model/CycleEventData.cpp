/*
 * Answers questions about a player's event progress by scanning the record lists of the snapshot,
 * without changing or caching anything. The current sheet is derived from the hit counts, and the
 * roll count is then read from that sheet.
 */
#include "Domain/Menu/CycleEventMenu/Model/CycleEventData.h"

namespace Vorlan::Domain::Menu::CycleEventMenu::Model {
namespace {

constexpr int NoRecord = -1;

// `field` picks which number to read, so the sheet getters share one search. The first record of
// the sheet wins.
int FieldOfSheet(const UserEventData& data, int eventId, int sheetId, int UserBingoRouletteData::* field) {
  for (const UserBingoRouletteData& sheet : data.BingoRouletteDatas) {
    if (sheet.EventId == eventId && sheet.SheetId == sheetId) return sheet.*field;
  }
  return NoRecord;
}

}  // namespace

// No record gives 0 and not -1, which would wrap to a huge balance in this unsigned type.
std::uint64_t UserEventData::GetEventPoint(int eventId) const {
  const auto found = std::ranges::find(EventPointDatas, eventId, &UserEventPointData::EventId);
  return found == EventPointDatas.end() ? 0 : found->Amount;
}

int UserEventData::GetBingoSheetId(int eventId) const {
  int sheetId = NoRecord;
  // Walks backwards and relies on the records being in sheet order. With hit counts 8, 3, 8 it
  // passes the third sheet and stops at the second; with 8, 8 it runs out and keeps the first.
  for (auto sheet = BingoRouletteDatas.rbegin(); sheet != BingoRouletteDatas.rend(); ++sheet) {
    if (sheet->EventId != eventId) continue;
    sheetId = sheet->SheetId;
    if (sheet->HitCount < BingoSquareCount) break;
  }
  return sheetId;
}

// Without a sheet the id is -1, which matches no ordinary record, so the count is -1 too and stays
// below any threshold.
int UserEventData::GetRouletteRollCount(int eventId) const {
  return FieldOfSheet(*this, eventId, GetBingoSheetId(eventId), &UserBingoRouletteData::RollCount);
}

int UserEventData::GetBingoHitCount(int eventId, int sheetId) const {
  return FieldOfSheet(*this, eventId, sheetId, &UserBingoRouletteData::HitCount);
}

int UserEventData::GetBingoSheetLoopCount(int eventId, int sheetId) const {
  return FieldOfSheet(*this, eventId, sheetId, &UserBingoRouletteData::LoopCount);
}

std::vector<int> UserEventData::GetBingoHitSquareIds(int eventId, int sheetId, int loopCount) const {
  std::vector<int> squareIds;
  for (const UserBingoHitsData& hit : BingoHitsDatas) {
    if (hit.EventId == eventId && hit.SheetId == sheetId && hit.LoopCount == loopCount) squareIds.push_back(hit.SquareId);
  }
  return squareIds;
}

}  // namespace Vorlan::Domain::Menu::CycleEventMenu::Model
