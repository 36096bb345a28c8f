// Reading KORVIDAN.MAP.
#include "platform/dos/drive_map.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/dos/drives.h"
#include "tests/dos/temp_tree.h"

namespace platform::dos {
namespace {

// Feeds map text to parseDriveMap with a start and a home directory, then reads drives and COM
// ports back from the result. Names without a line fall back to defaults, and lines that are not
// understood are collected while the good ones still count. Later tests follow the bad line
// numbers into the user's message and read real map files from a temporary home directory.
TEST(DriveMap, ReadsDrivesPortsAndComments) {
  const DriveMapReading r = parseDriveMap(
      "; boards and ports\n"
      "D: = /home/me/boards   ; the boards\n"
      "e:=tools/\r\n"
      "F: = ~/projects\n"
      "COM1 = /dev/ttyUSB0\n"
      "com3=/tmp/pty;7\n"
      "\n",
      "/start", "/home/me");
  EXPECT_TRUE(r.problems.empty());
  EXPECT_EQ(r.map.drive('C'), "/start");
  EXPECT_EQ(r.map.drive('d'), "/home/me/boards");
  // A relative path is joined to the start directory, and the trailing slash and the CR are
  // dropped: "tools/" becomes /start/tools.
  EXPECT_EQ(r.map.drive('E'), "/start/tools");
  EXPECT_EQ(r.map.drive('F'), "/home/me/projects");
  EXPECT_EQ(r.map.drive('G'), "");
  EXPECT_EQ(r.map.comDevice(1), "/dev/ttyUSB0");
  // COM2 has no line, so it gets the default device, whose number is one lower. COM5 is out of
  // range and gives an empty string.
  EXPECT_EQ(r.map.comDevice(2), "/dev/ttyS1");
  EXPECT_EQ(r.map.comDevice(3), "/tmp/pty;7");  // ";" inside a word is no comment
  EXPECT_EQ(r.map.comDevice(4), "/dev/ttyS3");
  EXPECT_EQ(r.map.comDevice(5), "");
}

TEST(DriveMap, NamesTheLinesItDoesNotUnderstand) {
  const DriveMapReading r = parseDriveMap("D:\nCOM5 = /dev/x\nXY: = /x\nC: = /other\n", "/start", "/home/me");
  ASSERT_EQ(r.problems.size(), 3u);
  EXPECT_EQ(r.problems[0], "KORVIDAN.MAP line 1: expected \"X: = host directory\" or \"COMn = device\"");
  EXPECT_NE(r.problems[1].find("line 2: unknown name \"COM5\""), std::string::npos);
  EXPECT_NE(r.problems[2].find("line 3"), std::string::npos);
  EXPECT_EQ(r.map.drive('C'), "/other");
  EXPECT_EQ(r.badLines, (std::vector<int>{1, 2, 3}));
}

TEST(DriveMap, TheBadLinesAreToldInOneMessageThatFitsTheStatusLine) {
  const struct {
    std::vector<int> lines;
    std::string message;
  } cases[] = {
      {{}, ""},
      {{4}, "KORVIDAN.MAP: line 4 not understood (D: = directory, COM1 = device)"},
      {{1, 2, 3}, "KORVIDAN.MAP: lines 1, 2, 3 not understood (D: = directory, COM1 = device)"},
      {{10, 20, 30, 40, 50, 60, 70},
       "KORVIDAN.MAP: lines 10, 20, ... not understood (D: = directory, COM1 = device)"},
  };
  for (const auto& c : cases) {
    const std::string message = driveMapProblemMessage(c.lines);
    // Two numbers and "..." make the last message 78 characters long; a third number, "30, ",
    // would make it 82 and overrun the 80 columns.
    EXPECT_LE(message.size(), 80u) << message;
    EXPECT_EQ(message, c.message);
  }
  testing_support::TempTree home;
  home.file("KORVIDAN.MAP", "nonsense\nD: = /x\nmore nonsense\n");
  std::vector<std::string> problems;
  const Drives drives = Drives::atStartDirectory(home.path(), problems);
  EXPECT_EQ(problems.size(), 2u);
  EXPECT_EQ(drives.badMapLines(), (std::vector<int>{1, 3}));
}

TEST(DriveMap, IsReadFromTheHomeDirectoryInAnyCase) {
  testing_support::TempTree home;
  home.file("korvidan.map", "D: = /mnt/d\n");
  EXPECT_EQ(loadDriveMap(home.path()).map.drive('D'), "/mnt/d");
  testing_support::TempTree empty;
  // With no map file, C: is the directory that was passed in.
  EXPECT_EQ(loadDriveMap(empty.path()).map.drive('C'), empty.path());
}

TEST(DriveMap, APipeInTheMapsPlaceIsNotWaitedFor) {
  testing_support::TempTree home;
  ASSERT_EQ(::mkfifo((home / "KORVIDAN.MAP").c_str(), 0600), 0);
  const DriveMapReading reading = loadDriveMap(home.path());
  EXPECT_EQ(reading.map.drive('C'), home.path());
  EXPECT_EQ(reading.problems, std::vector<std::string>{"KORVIDAN.MAP could not be read (DOS error 68)"});
}

}  // namespace
}  // namespace platform::dos
