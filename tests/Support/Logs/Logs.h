#pragma once

#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Log.h"

/// Every test's log is captured, and an error line fails the test unless it was announced here.
namespace Vorlan::Testing {

/// The running test must log at least one error that contains `text`, before or after this call.
void ExpectErrorLog(std::string_view text, std::source_location where = std::source_location::current());

/// The running test may log errors that contain `text`; all errors, for an empty text.
void AllowErrorLog(std::string_view text = {});

/// What the running test has logged at `level` so far.
std::vector<std::string> LoggedLines(Log::Level level);

/// Whether a line of any level contains `text`.
bool WasLogged(std::string_view text);

/// Starts capturing around each test. The test programs' `main` calls it.
void WatchLogs();

}  // namespace Vorlan::Testing
