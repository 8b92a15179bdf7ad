// The event stories that the story book lists; the main story's come from the master data.

#include "sandbox/Game/Endpoint.h"

namespace Vorlan::Sandbox {
namespace {

const Endpoint Lineups{Method::Get, "Scenario/Lineups", [](Call& call) {
                         return Row{{"EventQuestScenarioLineups", call.Dated(call.data["EventScenarioLineups"])}};
                       }};

}  // namespace
}  // namespace Vorlan::Sandbox
