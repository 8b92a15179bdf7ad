#include "Engine/Graphics/RichText.h"
#include "Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using Vorlan::Engine::RichText;
  const std::string_view text = Vorlan::Fuzz::Text(data, size);
  const RichText rich = RichText::Parse(text, 24);
  for (const RichText::Run& run : rich.runs) {
    // Every run must lie inside the plain text and keep its size within bounds.
    if (run.begin > run.end || run.end > rich.plain.size()) __builtin_trap();
    if (!(run.size >= RichText::MinSize && run.size <= RichText::MaxSize)) __builtin_trap();
  }
  (void)RichText::Strip(text);
  return 0;
}
