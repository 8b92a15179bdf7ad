/*
 * Checks how settings are parsed, judged and turned into addresses. Each test starts from the
 * sample settings, changes a few fields and sends them through Json::Write and Settings::Parse, so
 * that the parser's own checks run. The derived addresses are read through Global::Current(),
 * which needs a living Global.
 */
#include <gmock/gmock.h>

#include "Config/Global.h"
#include "Core/Json/Json.h"
#include "Core/Log.h"
#include "Support/Samples/SampleSettings.h"

namespace Vorlan::Config {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

TEST(Settings, DerivesTheAddresses) {
  {
    // The block ends this Global before the next one is made below.
    const Global global(Testing::SampleSettings());
    // The version is padded to six digits: 7 becomes 000007.
    EXPECT_EQ(Global::Current().GetAssetBundleUrl(7), "https://content.example.com/assetbundle/production/000007");
    // The value is percent-encoded, so its & and = become %26 and %3D and cannot begin a second
    // query parameter.
    EXPECT_EQ(Global::Current().InquiryURL("1&x=2"),
              "https://support.example.com/inquiry?%E3%83%A6%E3%83%BC%E3%82%B6%E3%83%BCID[0]=1%26x%3D2");
    EXPECT_EQ(Global::Current().TestContentUrl(), Global::Current().AssetBaseUrl());
  }
  Settings settings = Testing::SampleSettings();
  settings.TestContentUrl = "https://dev.example.com/content";
  // Written and parsed again, which shows that the optional address survives the round trip and
  // then replaces the asset base.
  const Global global(Settings::Parse(Json::Write(settings)));
  EXPECT_EQ(Global::Current().TestContentUrl(), "https://dev.example.com/content");
}

// Eight fields are spoilt at once and a single Failure must name them all, so parsing may not stop
// at the first fault. The salt's value contains "Secret" while no field name expected here does;
// finding that word in the message would mean a value had been quoted.
TEST(Settings, NamesEveryFaultAndQuotesNoValue) {
  Settings settings = Testing::SampleSettings();
  settings.ApiBaseUrl = "http://api.example.com/";
  settings.CheckSalt = "TooShortSecret";
  settings.PreferencesCipher.Iv.clear();
  settings.AttributionEventTokens.erase("Login");
  settings.AdUnitIds.Gacha += "\n";
  settings.BundlePassword.clear();
  settings.AttributionAppToken.clear();
  settings.TestContentUrl = "https://dev.example.com/content/";
  EXPECT_THAT([&] { Settings::Parse(Json::Write(settings)); },
              testing::ThrowsMessage<Failure>(AllOf(
                  HasSubstr("ApiBaseUrl must be an https"), HasSubstr("CheckSalt must be 40"),
                  HasSubstr("PreferencesCipher.Iv is missing"), HasSubstr("AttributionEventTokens.Login is missing"),
                  HasSubstr("AdUnitIds.Gacha must be"), HasSubstr("BundlePassword is missing"),
                  HasSubstr("AttributionAppToken is missing"), HasSubstr("TestContentUrl must be"), Not(HasSubstr("Secret")))));
  // A value of the wrong JSON type is reported by its path instead.
  EXPECT_THAT([] { Settings::Parse(R"({"CheckSalt":1})"); }, testing::ThrowsMessage<Failure>(HasSubstr("/CheckSalt")));
  EXPECT_THROW(Settings::Load("/no/such/file"), Failure);
}

}  // namespace
}  // namespace Vorlan::Config
