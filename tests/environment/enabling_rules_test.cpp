/*
 * Applies the enabling rules to a started environment and checks which menu items end up enabled,
 * which are checked and what the settings hold afterwards. The table-driven test starts up, lets a
 * case change a setting, string or state, then applies the rules once. The second test works with
 * real files in the fixture's home and checks the two Edit items that depend on them, after
 * start-up, reloads and a store of the states.
 */
#include "environment/enabling_rules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "environment/menu_bar_step.h"
#include "environment_fixture.h"
#include "program/menu_sets.h"

namespace environment::testing {
namespace {

// The cases expect enabled to be 1 or 0, but state to be 1 for checked and -1 for unchecked.
struct Expectation {
  int menu;
  int item;
  int enabled;
  int state;  // checked when not kAny
};
constexpr int kAny = 99;

struct RuleCase {
  // Becomes part of the test's name through the generator at the end of the table, so it must be
  // unique and hold only letters, digits or underscores.
  const char* name;
  std::function<void(Environment&)> arrange;
  std::vector<Expectation> expected;
  std::vector<std::pair<int, int>> settingsAfter;  // setting, value
};

class EnablingRules : public EnvironmentFixture, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(EnablingRules, EnableAndCheckBeforeTheBarOpens) {
  startWith();
  const RuleCase& c = GetParam();
  // The change goes between start-up and the rules, so each case begins with the delivered
  // configuration and the rules see the changed value.
  c.arrange(env);
  applyEnablingRules(env);
  for (const Expectation& e : c.expected) {
    EXPECT_EQ(itemEnabled(env, e.menu, e.item), e.enabled) << "menu " << e.menu << " item " << e.item;
    if (e.state != kAny) {
      EXPECT_EQ(itemState(env, e.menu, e.item), e.state) << "menu " << e.menu << " item " << e.item;
    }
  }
  // The rules write back to the settings too: an option that is no longer offered drops from 1 to
  // -1. An empty list skips this check.
  for (auto [number, value] : c.settingsAfter) EXPECT_EQ(env.settings[number], value) << "setting " << number;
}

const int kProfile = 19;  // the delivered configuration selects profile entry 19

INSTANTIATE_TEST_SUITE_P(
    Cases, EnablingRules,
    ::testing::Values(
        RuleCase{"DeliveredProfileOffersEveryOption",
                 [](Environment& e) { e.settings[48] = 1; },
                 {{5, 1, 1, 1}, {5, 2, 1, kAny}, {5, 3, 1, kAny}, {5, 4, 1, kAny}, {5, 6, 1, kAny}},
                 {{48, 1}}},
        RuleCase{"ProfileWithoutListingOptionDisablesAndUnchecks",
                 [](Environment& e) {
                   // Field 5 of the profile entry backs item 1 of menu 5. With it empty, setting
                   // 48 goes in as 1 and comes back as -1, and the item is disabled and unchecked,
                   // while item 2 stays enabled.
                   e.strings.field(kProfile, 5).clear();
                   e.settings[48] = 1;
                 },
                 {{5, 1, 0, -1}, {5, 2, 1, kAny}},
                 {{48, -1}}},
        RuleCase{"NoSymbolSwitchDisablesSymbolTable",
                 [](Environment& e) {
                   e.strings.field(kProfile, 8).clear();
                   e.settings[51] = 1;
                 },
                 {{5, 4, 0, -1}},
                 {{51, -1}}},
        RuleCase{"OutputNotRedirectedDisablesListToScreen",
                 [](Environment& e) {
                   e.strings.field(37, 11) = "S";
                   e.settings[53] = 1;
                 },
                 {{5, 6, 0, -1}},
                 {{53, -1}}},
        RuleCase{"NoSourceFileDisablesEditTwoToFour",
                 [](Environment& e) { e.strings.field(38, 2).clear(); },
                 {{2, 2, 0, kAny}, {2, 3, 0, kAny}, {2, 4, 0, kAny}, {2, 1, 1, kAny}},
                 {}},
        RuleCase{"CaptureRunningDisablesCaptureFileItems",
                 [](Environment& e) { itemState(e, 1, 7) = 1; },
                 {{2, 5, 0, kAny}, {6, 4, 0, kAny}},
                 {}},
        RuleCase{"CaptureOffOffersCaptureFileItems",
                 [](Environment& e) { itemState(e, 1, 7) = -1; },
                 {{2, 5, 1, kAny}, {6, 4, 1, kAny}},
                 {}},
        RuleCase{"NoCaptureNameDisablesViewCapture",
                 [](Environment& e) { e.strings.field(43, 2).clear(); },
                 {{2, 5, 0, kAny}},
                 {}},
        RuleCase{"WhatsNewOnlyWithItsFile",
                 [](Environment& e) { e.startup.whatsNew = false; },
                 {{8, 2, 0, kAny}},
                 {}},
        RuleCase{"ProfileOutsideTheTableOffersNoOption",
                 [](Environment& e) {
                   // With 0 as the profile number no entry is selected, so items 1 to 4 all go
                   // off, and setting 49, switched on just below, falls back to -1.
                   e.settings[200] = 0;
                   e.settings[49] = 1;
                 },
                 {{5, 1, 0, -1}, {5, 2, 0, -1}, {5, 3, 0, -1}, {5, 4, 0, -1}},
                 {{49, -1}}}),
    [](const ::testing::TestParamInfo<RuleCase>& testInfo) { return std::string(testInfo.param.name); });

// Edit > View/Edit Current List File and Output File follow their files
// whenever the main set is loaded again, which resets every enabled flag
// from the table: at start-up, after a set of its own, before a utility.
struct ReloadCase {
  const char* name;
  std::vector<const char*> filesAtStart;  // in the home: the delivered source directory
  std::function<void(EnvironmentFixture&)> afterStart;
  int listEnabled;
  int outputEnabled;
};

// GoogleTest's Test class is abstract until TestBody is defined; the empty body lets the loop
// below build a fixture by hand.
struct EditItemsFollowFiles : EnvironmentFixture {
  void TestBody() override {}
};

void touch(const std::filesystem::path& path) { std::ofstream(path) << "x\n"; }

TEST(EditItems, FollowTheirFilesEachTimeTheMainSetIsLoaded) {
  const auto reload = [](EnvironmentFixture& f) {
    program::SelectMainSet(f.env.tk, f.env.menus, f.env.settings, f.env.strings);
  };
  const ReloadCase cases[] = {
      {"start-up without the files", {}, nullptr, 0, 0},
      {"start-up with the list file", {"DEMO.LST"}, nullptr, 1, 0},
      {"start-up with both", {"DEMO.LST", "DEMO.S19"}, nullptr, 1, 1},
      {"reload after the files went", {"DEMO.LST", "DEMO.S19"},
       [&](EnvironmentFixture& f) {
         std::filesystem::remove(f.home / "DEMO.LST");
         std::filesystem::remove(f.home / "DEMO.S19");
         reload(f);
       },
       0, 0},
      {"back from the COMM set", {},
       [&](EnvironmentFixture& f) {
         // Only the output file appears, and only after start-up, so the expected 0 and 1 depend
         // on the disk being looked at again.
         touch(f.home / "DEMO.S19");
         program::SelectCommSet(f.env.tk, f.env.menus, f.env.settings, f.env.strings);
         reload(f);
       },
       0, 1},
      {"the states stored before a utility", {},
       [](EnvironmentFixture& f) {
         touch(f.home / "DEMO.LST");
         program::StoreMainStates(f.env.menus, f.env.settings, f.env.strings);
       },
       1, 0},
  };
  for (const ReloadCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new fixture each round gives the case its own home directory, so no file is left over from
    // the case before. The starting files must be there before start-up, which the first three
    // cases test.
    EditItemsFollowFiles f;
    for (const char* name : c.filesAtStart) touch(f.home / name);
    f.startWith();
    if (c.afterStart) c.afterStart(f);
    applyEnablingRules(f.env);
    EXPECT_EQ(itemEnabled(f.env, menu::kEdit, 3), c.listEnabled);
    EXPECT_EQ(itemEnabled(f.env, menu::kEdit, 4), c.outputEnabled);
  }
}

}  // namespace
}  // namespace environment::testing
