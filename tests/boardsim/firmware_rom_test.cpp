// A firmware of ours (firmware/ECHO11.ASM), assembled by this project's
// xasm11, loaded from its S-records and booted from the reset vector: the
// board runs it as the silicon would, interrupts and all.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "boardsim/machine.h"
#include "boardsim/srecord.h"

namespace boardsim {
namespace {

namespace fs = std::filesystem;

// Assembles a firmware source in a scratch folder and loads its records.
void loadAssembled(Machine& machine, const std::string& source) {
  std::string pattern = (fs::temp_directory_path() / "boardsim-rom-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const fs::path dir = pattern;
  fs::copy_file(fs::path(FIRMWARE_DIR) / source, dir / source);
  const std::string command = "cd '" + dir.string() + "' && '" XASM11_PATH "' " + source + " >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
  std::ifstream in(dir / (fs::path(source).stem().string() + ".s19"));
  int records = 0;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const RecordCheck check = checkRecord(line);
    ASSERT_EQ(check.error, RecordError::None) << line;
    if (check.record.type != '1') continue;
    std::uint16_t address = check.record.address;
    for (const std::uint8_t byte : check.record.data) machine.memory()[address++] = byte;
    ++records;
  }
  fs::remove_all(dir);
  EXPECT_GT(records, 0);
}

TEST(FirmwareRom, TheEchoFirmwareBootsGreetsAndEchoesThroughItsInterrupts) {
  Machine machine(personality(BoardKind::m68hc11), MachineMode::firmware);
  loadAssembled(machine, "ECHO11.ASM");
  machine.powerOn();
  EXPECT_EQ(machine.registers().pc, 0xE000);

  // Fourteen characters at 9600 baud: 14 x 2080 cycles, and a little more.
  machine.run(14 * 2080 + 2000);
  EXPECT_EQ(machine.line().sent, "ECHO11 ready\r\n");
  EXPECT_FALSE(machine.sleeping()) << "its ticks still wake it";
  machine.line().sent.clear();

  for (const char c : std::string("hi, 2027!")) machine.line().type(static_cast<std::uint8_t>(c));
  machine.run(12 * 2080);
  EXPECT_EQ(machine.line().sent, "HI, 2027!");

  // From the middle of one real-time period to the middle of the fifth after it.
  constexpr std::uint64_t kPeriod = 8192;
  machine.run((machine.cycles() / kPeriod + 1) * kPeriod + kPeriod / 2 - machine.cycles());
  const auto ticks = [&machine] { return machine.memory()[0x02] << 8 | machine.memory()[0x03]; };
  const int before = ticks();
  machine.run(5 * kPeriod);
  EXPECT_EQ(ticks() - before, 5) << "one real-time interrupt every 8192 cycles";
}

}  // namespace
}  // namespace boardsim
