/*
 * Checks that packed bundles and JSON catalogs give back what was put in, and that malformed ones
 * throw std::runtime_error.
 */
#include <gtest/gtest.h>

#include "Engine/Content/Bundle.h"
#include "Engine/Content/Catalog.h"
#include "Support/Files/TempFolder.h"

namespace Vorlan::Engine {
namespace {

FileSet Open(const std::string& bytes) {
  const Testing::TempFolder folder;
  // The stream is a temporary, so it is closed and its bytes are written out before the next line
  // opens the file.
  std::ofstream(folder / "bundle", std::ios::binary) << bytes;
  return Bundle(std::make_unique<FileStream>(folder / "bundle")).ReadAll();
}

TEST(Bundle, OpensOnlyWhenWholeAndHarmless) {
  const FileSet files{{"a/b.txt", "text"}, {"a/empty.txt", ""}};
  const std::string whole = Bundle::Pack(files);
  EXPECT_EQ(Open(whole), files);
  for (std::size_t size = 0; size < whole.size(); ++size) EXPECT_THROW(Open(whole.substr(0, size)), std::runtime_error) << size;
  // In turn: a byte too many, a path leading out of the folder, a length far beyond the two
  // characters that follow, and a negative size behind a correct length of 24. Pack() must accept
  // the bad path, since it runs outside EXPECT_THROW.
  for (const std::string& hostile : {whole + "x", Bundle::Pack({{"../x", ""}}), std::string("VORLAN1:99999999[]"),
                                     std::string(R"(VORLAN1:00000024[{"path":"a","size":-1}])")}) {
    EXPECT_THROW(Open(hostile), std::runtime_error) << hostile;
  }
}

TEST(Catalog, RefusesWhatIsMalformedOrLeavesItsFolder) {
  const auto parse = [](const std::string& bundle) {
    return Catalog("id", "https://host/1/catalog.json", R"({"format":1,"bundles":[)" + bundle + "]}");
  };
  const Catalog good = parse(R"({"file":"a.bundle","size":5,"labels":["Title"],"addresses":["x/y","x/z"]})");
  // The label yields one location for each of the bundle's two addresses.
  EXPECT_EQ(good.Locate("Title").size(), 2u);
  EXPECT_EQ(good.Locate("x/y").at(0).Dependencies().at(0).Url, "https://host/1/a.bundle");
  for (const char* bundle :
       {R"({"file":"../x","size":5})", R"({"file":"","size":5})", R"({"file":"a.bundle","size":-5})",
        R"({"file":"a.bundle","size":5,"needs":[1]})", R"({"file":"a.bundle","size":5,"addresses":["/etc"]})"}) {
    EXPECT_THROW(parse(bundle), std::runtime_error) << bundle;
  }
  EXPECT_THROW(Catalog("id", "url", "{}"), std::runtime_error);
}

}  // namespace
}  // namespace Vorlan::Engine
