/*
 * Checks two small use cases: comparing dotted versions, and rewriting text by a list of regular
 * expression rules.
 */
#include <gtest/gtest.h>

#include "Domain/Apps/UseCase/CheckAppVersion.h"
#include "Domain/Apps/UseCase/ConversionNgWord.h"
#include "Support/Logs/Logs.h"

namespace Vorlan::Domain::Apps::UseCase {
namespace {

// The result is -1 when the first version is higher and 1 when it is lower. A part that is present
// beats a missing one, even if it is 0.
TEST(AppVersion, ComparesNumberByNumber) {
  const CheckAppVersion check;
  EXPECT_EQ(check.Do("1.2.0", "1.2"), -1);
  EXPECT_EQ(check.Do("1.2", "1.02"), 0);
  EXPECT_EQ(check.Do("1.9.9", "1.10.0"), 1);
  EXPECT_EQ(check.Do("9999.0"), -1);
}

TEST(AppVersion, WhatIsNoVersionCountsAsEqual) {
  Testing::ExpectErrorLog("target version is null or empty.");
  Testing::ExpectErrorLog("is malformed");
  for (const char* text : {"", "9", "9.x", "9.-1", "9..1", "9.1.1.1.1", "9.99999999999"})
    EXPECT_EQ(CheckAppVersion().Do(text, "1.0"), 0) << text;
}

struct Rules final : INgWordService {
  [[nodiscard]] std::vector<Model::NgWord> RequestNgWordList() const override {
    return {{"abc", "***"}, {"(", "broken"}, {R"(\*\*\*x)", "y"}, {"ば(.)", "＊$1"}};
  }
};

// "abcx" first becomes "***x", which the third rule then turns into "y".
TEST(ForbiddenWords, EachRuleSeesTheLastResultAndABadOneIsSkipped) {
  Testing::ExpectErrorLog("cannot be applied");
  const Rules rules;
  EXPECT_EQ(ConversionNgWord(rules).Do("abcx ばか abc"), "y ＊か ***");
}

}  // namespace
}  // namespace Vorlan::Domain::Apps::UseCase
