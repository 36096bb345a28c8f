// The configuration that ships in data/: its format, its key values, and
// the assembler command line its profile gives.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "environment/config_file.h"

namespace environment {
namespace {

const std::filesystem::path kDelivered = std::filesystem::path(DATA_DIR) / "KORVIDAN.CNF";

struct Delivered {
  // Each test builds its own copy, so changes in one do not reach another. The status is only
  // stored, because gtest's fatal checks cannot be used in a constructor; the bytes are kept to
  // compare with a new save.
  Delivered() {
    std::ifstream in(kDelivered, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    std::istringstream text(bytes);
    status = readConfiguration(text, settings, strings);
  }
  std::string bytes;
  platform::dos::Status status;
  program::SettingsTable settings;
  program::StringTable strings;
};

// Words of a switch pair: the first when its Opts item is on, else the second.
std::string switchWord(const std::string& pair, bool on) {
  // A pair with a single word leaves second empty, so such a switch adds a word when it is on and
  // nothing when it is off.
  std::istringstream words(pair);
  std::string first, second;
  words >> first >> second;
  return on ? first : second;
}

// The command pieces of profile `entry` in its command-line order, with the
// source names standing at the B position, as the working copy lays them out.
std::vector<std::string> commandPieces(const program::StringTable& t, const program::SettingsTable& s,
                                       int entry) {
  std::vector<std::string> pieces;
  // Field 10 spells the order: ABGCDEF gives field 3, the sources, field 9 and then the four
  // switches. Other characters add no piece.
  for (const char letter : t.field(entry, 10)) {
    if (letter == 'A') {
      pieces.push_back(t.field(entry, 3));
    } else if (letter == 'B') {
      pieces.push_back("{B}");
    } else if (letter >= 'C' && letter <= 'F') {
      // C to F stand for fields 5 to 8 and settings 48 to 51; E is k = 2, so field 7 and setting
      // 50.
      const int k = letter - 'C';
      const std::string word = switchWord(t.field(entry, 5 + k), s[48 + k] == 1);
      // A switch without a word still yields an empty piece, which keeps the later pieces at their
      // places for the working copy check. It gets no leading blank, so the line shows no gap.
      pieces.push_back(word.empty() ? "" : " " + word);
    } else if (letter == 'G') {
      pieces.push_back(" " + t.field(entry, 9));
    }
  }
  return pieces;
}

// Joins field 2 and the pieces without separators, since the pieces bring their own blanks. The
// listing is redirected only when field 11 begins with R.
std::string commandLine(const program::StringTable& t, const program::SettingsTable& s, int entry,
                        const std::string& sources, const std::string& list) {
  std::string line = t.field(entry, 2);
  for (const std::string& piece : commandPieces(t, s, entry)) line += piece == "{B}" ? " " + sources : piece;
  if (t.field(entry, 11).starts_with("R")) line += " > " + list;
  return line;
}

TEST(DeliveredConfiguration, IsCanonicalWithCrLfLines) {
  const Delivered d;
  // A file that did not open leaves no bytes, so this fails first and names the path.
  ASSERT_FALSE(d.bytes.empty()) << kDelivered;
  ASSERT_TRUE(d.status);
  for (std::size_t at = d.bytes.find('\n'); at != std::string::npos; at = d.bytes.find('\n', at + 1)) {
    // at > 0 is tested first, because at - 1 would wrap for a line feed at byte 0.
    ASSERT_TRUE(at > 0 && d.bytes[at - 1] == '\r') << "a line without CR at byte " << at;
  }
  EXPECT_EQ(configurationText(d.settings, d.strings), d.bytes) << "saving it again changes it";
}

TEST(DeliveredConfiguration, MenuStates) {
  const Delivered d;
  const struct {
    int setting;
    int value;
  } cases[] = {
      {1, 0},   {3, 0},   {7, -1},  {12, 0},  {19, 0}, {21, 0}, {39, 0},  {41, -1}, {42, -1},
      {43, -1}, {44, -1}, {45, -1}, {46, -1}, {47, 1}, {48, 1}, {49, -1}, {50, 1},  {51, -1},
      {52, -1}, {53, -1}, {54, -1}, {55, 0},  {56, 0}, {65, 0}, {198, 0}, {199, 0}, {200, 19},
  };
  for (const auto& c : cases) EXPECT_EQ(d.settings[c.setting], c.value) << "setting " << c.setting;

  const struct {
    const char* list;
    int first, last, chosen;
  } radios[] = {
      {"CPU/MCU slots", 67, 84, 67},   {"port COM1", 85, 88, 85},     {"speed 9600", 89, 107, 103},
      {"8 data bits", 108, 111, 111},  {"no parity", 112, 114, 112},  {"1 stop bit", 115, 117, 115},
      {"no handshake", 118, 121, 118}, {"WHITE text", 122, 137, 129}, {"on BLACK", 138, 145, 138},
  };
  // Exactly one setting in each range is 2 and all others are -2. For the speeds, 9600 is 103, the
  // fifteenth from 89.
  for (const auto& r : radios) {
    for (int n = r.first; n <= r.last; ++n) {
      EXPECT_EQ(d.settings[n], n == r.chosen ? 2 : -2) << r.list << ", setting " << n;
    }
  }
}

TEST(DeliveredConfiguration, Strings) {
  const Delivered d;
  const struct {
    int entry, field;
    const char* text;
  } cases[] = {
      {1, 1, "S19 TO BUFFALO"},
      {1, 3, "C:\\BIN\\"},
      {1, 4, "SRECCONV"},
      {1, 5, "EXE"},
      {1, 6, "%\\O"},
      {2, 1, "RUN ON BOARD (G)"},
      {19, 1, "6800 XASM"},
      {19, 2, "C:\\BIN\\"},
      {19, 3, "XASM.EXE"},
      {19, 4, "C:\\"},
      {19, 9, "-"},
      {19, 10, "ABGCDEF"},
      {20, 1, "6801 XASM01"},
      {21, 1, "68HC11 XASM11"},
      {37, 1, "6800 XASM"},
      {38, 1, "C:\\"},
      {38, 2, "DEMO.ASM"},
      {38, 3, "*.ASM"},
      {42, 3, "*.S19"},
      {48, 1, "000"},
      {48, 2, "000"},
      {48, 3, ">"},
      {48, 4, "LOAD T"},
      {49, 1, "COM1:"},
      {49, 2, "9600"},
      {49, 3, "N"},
      {49, 4, "8"},
      {49, 5, "1"},
      {49, 6, "NONE"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(d.strings.field(c.entry, c.field), c.text) << "entry " << c.entry << " field " << c.field;
  }
  for (int entry = 22; entry <= 36; ++entry)
    EXPECT_EQ(d.strings.field(entry, 1), "") << "free slot " << entry;

  const std::string& extensions = d.strings.field(19, 11);
  // Fatal, because substr throws when it starts past the end. The first 13 characters are R and
  // three extensions of four; the next 13 are a name padded to 12 and the letter S.
  ASSERT_EQ(extensions.size(), 37u);
  EXPECT_EQ(extensions.substr(0, 13), "R.S19.LST.S19") << "redirected; object, list and output extensions";
  EXPECT_EQ(extensions.substr(13, 13), "DEMO.ASM    S");
  EXPECT_EQ(d.strings.field(37, 11), extensions);
}

TEST(DeliveredConfiguration, ProfileGivesTheAssemblerCommandLine) {
  const Delivered d;
  // Settings 48 and 50 are on and give L and CRE; 49 is off and gives the second word, NOC; 51 is
  // off and its pair has no second word.
  EXPECT_EQ(commandLine(d.strings, d.settings, 19, "DEMO.ASM", "DEMO.LST"),
            "C:\\BIN\\XASM.EXE DEMO.ASM - L NOC CRE > DEMO.LST");
  // Works on a copy, because the delivered settings are needed again below. With all four on, NOC
  // turns into C and S appears.
  program::SettingsTable allOn = d.settings;
  for (int n = 48; n <= 51; ++n) allOn[n] = 1;
  EXPECT_EQ(commandLine(d.strings, allOn, 19, "PROG.ASM", "PROG.LST"),
            "C:\\BIN\\XASM.EXE PROG.ASM - L C CRE S > PROG.LST");

  // The stored working copy is the one the delivered toggles give.
  const std::vector<std::string> pieces = commandPieces(d.strings, d.settings, 19);
  ASSERT_EQ(pieces.size(), 7u);
  // Piece 0 belongs to field 3 and piece 6 to field 9. Where the sources would stand, the working
  // copy holds field 1 of entry 38.
  for (int f = 3; f <= 9; ++f) {
    const std::string& piece = pieces[static_cast<std::size_t>(f - 3)];
    EXPECT_EQ(d.strings.field(37, f), piece == "{B}" ? d.strings.field(38, 1) : piece)
        << "working copy field " << f;
  }
  EXPECT_EQ(d.strings.field(37, 10), " 4");
}

}  // namespace
}  // namespace environment
