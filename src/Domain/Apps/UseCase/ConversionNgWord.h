#pragma once

#include <string>
#include <vector>

#include "Domain/Apps/Model/NgWord.h"

namespace Vorlan::Domain::Apps::UseCase {

class INgWordService {
 public:
  virtual ~INgWordService() = default;
  [[nodiscard]] virtual std::vector<Model::NgWord> RequestNgWordList() const = 0;
};

/// Masks the forbidden words in a text that the player has typed. Each rule works on the result of the one before; one that is
/// malformed is logged and skipped.
class ConversionNgWord {
 public:
  explicit ConversionNgWord(const INgWordService& service) : service_(service) {}

  [[nodiscard]] std::string Do(std::string words) const;

 private:
  const INgWordService& service_;
};

using IConversionNgWord = ConversionNgWord;

}  // namespace Vorlan::Domain::Apps::UseCase
