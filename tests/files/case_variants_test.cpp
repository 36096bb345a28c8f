// Names that differ only in case are one DOS name: where the host holds
// several variants (made by other programs), the scan, the lookup and the
// opening all pick the same one, the exact spelling first and then the
// smallest name in byte order, whatever order the directory lists them in.
#include <gtest/gtest.h>

#include <vector>

#include "files/directory_scan.h"
#include "files/file_lookup.h"
#include "platform/dos/file.h"
#include "tests/files/file_fixture.h"

namespace files {
namespace {

class CaseVariantsTest : public FileFixture, public ::testing::Test {};

TEST_F(CaseVariantsTest, EveryLookupPicksTheSameVariant) {
  const std::vector<std::vector<const char*>> creationOrders = {{"DEMO.S19", "DEMO.s19", "demo.s19"},
                                                                {"demo.s19", "DEMO.s19", "DEMO.S19"}};
  const struct {
    const char* asked;
    const char* picked;
  } cases[] = {
      {"DEMO.S19", "DEMO.S19"}, {"DEMO.s19", "DEMO.s19"}, {"demo.s19", "demo.s19"},
      {"Demo.S19", "DEMO.S19"},  // no exact spelling: "DEMO.S19" < "DEMO.s19" < "demo.s19"
      {"dEMO.s19", "DEMO.S19"},
  };
  for (const auto& order : creationOrders) {
    testing_support::TempTree fresh;
    platform::dos::DriveMap map;
    map.drives['C' - 'A'] = fresh.path();
    platform::dos::Drives caseDrives(map, fresh.directory("home"));
    FileContext caseContext{caseDrives, errors, "C:\\home", 3, "C:"};
    for (const char* name : order) fresh.file(std::string("out/") + name, std::string("made as ") + name);
    for (const auto& k : cases) {
      SCOPED_TRACE(std::string(k.asked) + " after " + order.front());
      const std::string path = std::string("C:\\OUT\\") + k.asked;
      const ScanResult scan = scanDirectory(caseContext, path, ScanKind::Files, false);
      ASSERT_EQ(scan.count, 1) << "one DOS name, one file";
      EXPECT_EQ(scan.names.front().substr(0, scan.names.front().find(' ')), k.picked);
      const platform::dos::Result<std::string> text = platform::dos::readWholeFile(caseDrives, path);
      ASSERT_TRUE(text);
      EXPECT_EQ(*text, std::string("made as ") + k.picked);
      EXPECT_TRUE(lookUpFile(caseContext, ScanKind::Files, path));
    }
  }
}

}  // namespace
}  // namespace files
