#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Core/Log.h"

/// Each program of this folder feeds one reader of outside input with whatever bytes it is given. The reader may refuse them
/// with its own error; anything else (a crash, a sanitizer's report, another exception) is a finding. Built with `--preset fuzz`
/// the programs are libFuzzer's; otherwise they replay the files of their corpus, which is how CI keeps what was once found.
namespace Vorlan::Fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) { return {reinterpret_cast<const char*>(data), size}; }

/// Readers log what they refuse; at millions of inputs that is noise.
inline const bool Quiet = (Log::SetConsoleLevel(Log::Level::Off), true);

}  // namespace Vorlan::Fuzz
