// korvidane-setup makes a home directory korvidan can start in, and the
// sample source in it assembles.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/dos/drive_map.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps CR LF as stored, which the exact comparisons below rely on. A path that cannot
// be opened gives an empty string, not an error.
std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The exit status of a command run through the shell, output to `log`.
int run(const std::string& command, const fs::path& log) {
  const int status = std::system((command + " >'" + log.string() + "' 2>&1").c_str());
  // std::system returns a wait status, not an exit code. A shell that did not exit normally, or a
  // std::system that failed, gives -1, which no exit code equals.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The set-up program is tried when the build made it.
#ifdef SETUP_PATH

// The delivered configuration as the set-up writes it: with the editor its
// log names ("editor: NAME") in place of the delivered one; as delivered
// when it found none.
std::string deliveredConfigurationFor(const std::string& setupLog) {
  std::string text = readBytes(fs::path(DATA_DIR) / "KORVIDAN.CNF");
  constexpr std::string_view kEditorLine = "editor: ";
  const std::size_t at = setupLog.find(kEditorLine);
  if (at == std::string::npos) return text;
  const std::size_t from = at + kEditorLine.size();
  // Without a newline after the name, find gives npos, the count stays huge and substr stops at
  // the end of the log.
  const std::string chosen = setupLog.substr(from, setupLog.find('\n', from) - from);
  const std::string delivered = "\"NANO.EXE\"";
  const std::size_t place = text.find(delivered);
  // A log with "editor: vi" turns the first "NANO.EXE", quotes included, into "vi"; a text without
  // it is returned unchanged.
  if (place != std::string::npos) text.replace(place, delivered.size(), '"' + chosen + '"');
  return text;
}

// The scratch directory is named from the process id and the test name, so tests running side by
// side do not share files. SetUp names home but does not create it: the set-up program must,
// unless the test does so first.
class Setup : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch = fs::temp_directory_path() / ("korvidane-setup-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    home = scratch / "home";
    log = scratch / "log";
  }
  void TearDown() override { fs::remove_all(scratch); }
  // SETUP_PATH is a string literal that joins the quotes around it. The options reach the shell
  // unquoted, so one string can carry several, and a value with a space needs its own quotes.
  int setup(const std::string& options) {
    return run("'" SETUP_PATH "' " + options + " '" + home.string() + "'", log);
  }
  fs::path scratch, home, log;
};

TEST_F(Setup, MakesTheHomeDirectory) {
  ASSERT_EQ(setup("--com1 /tmp/board.tty"), 0) << readBytes(log);
  EXPECT_EQ(readBytes(home / "KORVIDAN.CNF"), deliveredConfigurationFor(readBytes(log)));
  EXPECT_NE(fs::status(home / "KORVIDAN.CNF").permissions() & fs::perms::owner_write, fs::perms::none)
      << "korvidan saves into it";
  EXPECT_EQ(readBytes(home / "DEMO.ASM"), readBytes(fs::path(DATA_DIR) / "DEMO.ASM"));
  EXPECT_TRUE(fs::exists(home / "korvidan.new"));

  const auto map = platform::dos::parseDriveMap(readBytes(home / "KORVIDAN.MAP"), home.string(), "/nowhere");
  // front() is evaluated only when the expectation fails, so it is not called on an empty list.
  EXPECT_TRUE(map.problems.empty()) << map.problems.front();
  EXPECT_EQ(map.map.comDevice(1), "/tmp/board.tty");
  EXPECT_EQ(map.map.drive('C'), home.string()) << "C: stays the home directory";
#ifdef XASM_PATH
  EXPECT_TRUE(fs::exists(home / "BIN" / "xasm"));
  EXPECT_TRUE(fs::exists(home / "BIN" / "srecconv"));
#endif
}

TEST_F(Setup, KeepsAnExistingConfigurationUnlessForced) {
  fs::create_directories(home);
  // The lower-case name differs from the one the set-up writes, so both the refusal and the forced
  // replacement have to match it without regard to case.
  std::ofstream(home / "korvidan.cnf") << "mine";
  std::ofstream(home / "DEMO.ASM") << "my demo";
  EXPECT_NE(setup(""), 0);
  EXPECT_NE(readBytes(log).find("--force"), std::string::npos) << readBytes(log);
  EXPECT_EQ(readBytes(home / "korvidan.cnf"), "mine");

  ASSERT_EQ(setup("--force"), 0) << readBytes(log);
  EXPECT_FALSE(fs::exists(home / "korvidan.cnf")) << "replaced, whatever its case";
  EXPECT_EQ(readBytes(home / "KORVIDAN.CNF"), deliveredConfigurationFor(readBytes(log)));
  EXPECT_EQ(readBytes(home / "DEMO.ASM"), readBytes(fs::path(DATA_DIR) / "DEMO.ASM"));
}

TEST_F(Setup, RefusesBadArguments) {
  const char* cases[] = {"--com1 '/dev/tty S0'", "--com1", "--colour",
                         "'"
                         "/tmp/a"
                         "'"};
  for (const char* options : cases) EXPECT_NE(setup(options), 0) << options << ": " << readBytes(log);
}

#endif

#if defined(SETUP_PATH) && defined(XASM_PATH)

TEST_F(Setup, TheSampleSourceAssembles) {
  fs::copy_file(fs::path(DATA_DIR) / "DEMO.ASM", scratch / "DEMO.ASM");
  ASSERT_EQ(run("cd '" + scratch.string() + "' && '" XASM_PATH "' DEMO.ASM - L NOC CRE", log), 0)
      << readBytes(log);
  EXPECT_NE(readBytes(log).find("Number of errors 0"), std::string::npos);
  EXPECT_NE(readBytes(log).find("Number of warnings 0"), std::string::npos);
  // The whole file is compared, CR LF included, so a change to DEMO.ASM that alters the assembled
  // bytes needs this string changed too.
  EXPECT_EQ(readBytes(scratch / "DEMO.s19"), "S1111000CE11004FA700084C811026F820FEE8\r\nS9031000EC\r\n");
}

#endif

}  // namespace
