#pragma once

#include <gmock/gmock.h>

#include <string>

#include "Core/Log.h"

namespace Vorlan::Testing {

/// Matches a callable that throws a `Failure` whose message contains `text`.
inline auto FailsWith(const std::string& text) { return ::testing::ThrowsMessage<Failure>(::testing::HasSubstr(text)); }

}  // namespace Vorlan::Testing
