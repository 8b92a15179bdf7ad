/*
 * Parses arbitrary bytes as a story chapter, walks its rows and traps if a found range ends before
 * it begins; a thrown Vorlan::Failure is an accepted outcome.
 */
#include "Core/Log.h"
#include "Engine/Story/Script.h"
#include "Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using Vorlan::Engine::Story::Chapter;
  try {
    const Chapter chapter = Chapter::Parse(Vorlan::Fuzz::Text(data, size), "fuzz");
    for (const auto& row : chapter.Rows()) (void)row;
    if (auto range = chapter.Find("main_quest_1_1_1"); range && range->first > range->second) __builtin_trap();
  } catch (const Vorlan::Failure&) {
  }
  return 0;
}
