/*
 * Passes a text through the word rules in the order of the service's list, which therefore
 * matters: with "a" to "b" before "b" to "c", an "a" ends as "c".
 */
#include "Domain/Apps/UseCase/ConversionNgWord.h"

#include "Core/Log.h"
#include "Core/Text.h"

namespace Vorlan::Domain::Apps::UseCase {

std::string ConversionNgWord::Do(std::string words) const {
  if (words.empty()) return words;
  for (const Model::NgWord& rule : service_.RequestNgWordList()) {
    if (auto changed = Text::RegexReplace(words, rule.TargetStr, rule.ChangeStr)) {
      words = std::move(*changed);
    } else {
      Log::Error("The forbidden word \"{}\" cannot be applied.", rule.TargetStr);
    }
  }
  return words;
}

}  // namespace Vorlan::Domain::Apps::UseCase
