/*
 * Parses arbitrary text as one of eight answer types, then queries the resulting record. The entry
 * point selects the type, and Read does the same work for whichever it is. Nothing here catches
 * exceptions, so one that escapes parsing ends the run as a finding.
 */
#include "Data/Api/Response/AccountResponses.h"
#include "Data/Api/Response/BattleResponses.h"
#include "Data/Api/Response/GachaResponses.h"
#include "Data/Api/Response/HomeResponses.h"
#include "Data/Api/Response/LoginResponses.h"
#include "Data/Api/Response/MasterResponses.h"
#include "Data/Api/Response/MissionResponses.h"
#include "Data/Api/Response/SafeParse.h"
#include "Data/Api/Response/ShopResponses.h"
#include "Data/Api/Response/UserRecords.h"
#include "Fuzz.h"

namespace {

using namespace Vorlan::Data::Api::Response;

template <class Record>
void Read(std::string_view text) {
  const Record record = SafeParse<Record>(text);
  (void)record.IsSucceeded();
  (void)record.GetServerTime();
}

}  // namespace

/// The server's answers, as the connector hands them to their readers. The first byte picks the kind of answer.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Without a first byte there is no selector, and size - 1 would wrap to a huge length.
  if (size == 0) return 0;
  const std::string_view text = Vorlan::Fuzz::Text(data + 1, size - 1);
  // A first byte of 10 gives 2, the home answer; only remainder 7 reaches the default.
  switch (data[0] % 8) {
    case 0:
      return Read<StartUpApiResponse>(text), 0;
    case 1:
      return Read<LoginApiResponse>(text), 0;
    case 2:
      return Read<HomeApiResponse>(text), 0;
    case 3:
      return Read<UserApiResponse>(text), 0;
    case 4:
      return Read<WinBattleResultApiResponse>(text), 0;
    case 5:
      return Read<GachaRollApiResponse>(text), 0;
    case 6:
      return Read<MasterApiResponse>(text), 0;
    default:
      return Read<MissionPanelApiResponse>(text), 0;
  }
}
