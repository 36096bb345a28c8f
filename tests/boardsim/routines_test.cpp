// The monitor routines served at their addresses: what each does to the
// registers and the line, and that each returns as RTS would.
#include "boardsim/routines.h"

#include <gtest/gtest.h>

#include <string>

#include "boardsim/board_bus.h"
#include "boardsim/memory_dump.h"

namespace boardsim {
namespace {

// Flat memory with no serial chip laid over it, so a routine can reach the line only through the
// SerialLine in its context.
class MemoryBus final : public cpu::Bus {
 public:
  std::uint8_t read(std::uint16_t address) override { return memory[address]; }
  void write(std::uint16_t address, std::uint8_t value) override { memory[address] = value; }
  Memory memory{};
};

// Searches the tables of both boards and returns null for an unknown name, which is why the table
// tests assert on the result before they use it.
const Routine* findRoutine(std::string_view name) {
  for (const auto table : {routines6800(), routines68hc11()}) {
    for (const Routine& routine : table) {
      if (routine.name == name) return &routine;
    }
  }
  return nullptr;
}

TEST(Routines, SitWhereTheBoardsProgramsCallThem) {
  struct Case {
    const char* name;
    std::uint16_t address;
  };
  // The entries from FFA0 on lie three bytes apart, the length of a JMP instruction: .WCHEK is at
  // FFA0 + 3, .VECINIT at FFA0 + 3 * 16 = FFD0.
  constexpr Case kCases[] = {
      {"INEEE", 0xE1AC},     {"OUTEEE", 0xE1D1},   {".UPCASE", 0xFFA0},  {".WCHEK", 0xFFA3},
      {".DCHEK", 0xFFA6},    {".INIT", 0xFFA9},    {".INPUT", 0xFFAC},   {".OUTPUT", 0xFFAF},
      {".OUTLHLF", 0xFFB2},  {".OUTRHLF", 0xFFB5}, {".OUTA", 0xFFB8},    {".OUT1BYT", 0xFFBB},
      {".OUT1BSP", 0xFFBE},  {".OUT2BSP", 0xFFC1}, {".OUTCRLF", 0xFFC4}, {".OUTSTRG", 0xFFC7},
      {".OUTSTRG0", 0xFFCA}, {".INCHAR", 0xFFCD},  {".VECINIT", 0xFFD0},
  };
  for (const Case& c : kCases) {
    const Routine* routine = findRoutine(c.name);
    ASSERT_NE(routine, nullptr) << c.name;
    EXPECT_EQ(routine->address, c.address) << c.name;
  }
  // Fails when a routine is added to either board without a row above, so the address list stays
  // complete.
  EXPECT_EQ(routines6800().size() + routines68hc11().size(), std::size(kCases));
}

TEST(Routines, DoTheirWorkAndReturnAsRtsWould) {
  // The Z bit of the condition codes. Rows that start with D4 have it set already and show that a
  // failed check clears it, not merely leaves it alone.
  constexpr std::uint8_t kZ = 0x04;
  struct Case {
    const char* name;
    std::uint8_t a;
    std::uint8_t ccr;
    std::string atX;    // the bytes at X (1000)
    std::string typed;  // waiting on the line
    std::string sent;
    std::uint8_t aAfter;
    std::uint16_t xAfter;
    std::uint8_t ccrAfter;
  };
  // INEEE strips the top bit: C1 comes back as 41, the letter A. .INPUT does not wait, and gives 0
  // on an empty line. { follows z directly in ASCII, so it tests the upper edge of .UPCASE. The
  // string routines stop at the 04 and leave X on it, 1000 + 2 = 1002, so the ! behind it is not
  // sent.
  const Case kCases[] = {
      {"INEEE", 0, 0xD0, "", "\xC1", "A", 'A', 0x1000, 0xD0},
      {"OUTEEE", '*', 0xD0, "", "", "*", '*', 0x1000, 0xD0},
      {".UPCASE", 'q', 0xD0, "", "", "", 'Q', 0x1000, 0xD0},
      {".UPCASE", '{', 0xD0, "", "", "", '{', 0x1000, 0xD0},
      {".WCHEK", ',', 0xD0, "", "", "", ',', 0x1000, 0xD0 | kZ},
      {".WCHEK", '\t', 0xD0, "", "", "", '\t', 0x1000, 0xD0 | kZ},
      {".WCHEK", '\r', 0xD4, "", "", "", '\r', 0x1000, 0xD0},
      {".DCHEK", '\r', 0xD0, "", "", "", '\r', 0x1000, 0xD0 | kZ},
      {".DCHEK", 'x', 0xD4, "", "", "", 'x', 0x1000, 0xD0},
      {".INIT", 7, 0xD0, "", "", "", 7, 0x1000, 0xD0},
      {".INPUT", 7, 0xD0, "", "k", "", 'k', 0x1000, 0xD0},
      {".INPUT", 7, 0xD0, "", "", "", 0, 0x1000, 0xD0},
      {".OUTPUT", 'Z', 0xD0, "", "", "Z", 'Z', 0x1000, 0xD0},
      {".OUTLHLF", 0x3C, 0xD0, "", "", "3", 0x3C, 0x1000, 0xD0},
      {".OUTRHLF", 0x3C, 0xD0, "", "", "C", 0x3C, 0x1000, 0xD0},
      {".OUTA", 'a', 0xD0, "", "", "a", 'a', 0x1000, 0xD0},
      {".OUT1BYT", 0, 0xD0, "\xA5", "", "A5", 0, 0x1001, 0xD0},
      {".OUT1BSP", 0, 0xD0, "\x0F", "", "0F ", 0, 0x1001, 0xD0},
      {".OUT2BSP", 0, 0xD0, "\x12\x34", "", "1234 ", 0, 0x1002, 0xD0},
      {".OUTCRLF", 0, 0xD0, "", "", "\r\n", 0, 0x1000, 0xD0},
      {".OUTSTRG", 0, 0xD0, "HI\x04!", "", "\r\nHI", 0, 0x1002, 0xD0},
      {".OUTSTRG0", 0, 0xD0, "HI\x04!", "", "HI", 0, 0x1002, 0xD0},
      {".INCHAR", 0, 0xD0, "", "m", "m", 'm', 0x1000, 0xD0},
      {".VECINIT", 5, 0xD0, "", "", "", 5, 0x1000, 0xD0},
  };
  for (const Case& c : kCases) {
    MemoryBus bus;
    bus.memory[0x00F1] = 0x12;  // the return address on the stack
    bus.memory[0x00F2] = 0x34;
    for (std::size_t i = 0; i < c.atX.size(); ++i)
      bus.memory[0x1000 + i] = static_cast<std::uint8_t>(c.atX[i]);
    SerialLine line;
    for (const char byte : c.typed) line.received.push_back(static_cast<std::uint8_t>(byte));
    cpu::Registers registers;
    registers.a = c.a;
    // A marker value: the table has no column for B because each routine here must leave it as it
    // was.
    registers.b = 0x99;
    registers.x = 0x1000;
    registers.ccr = c.ccr;
    // The stack pointer names the next free byte, so the return address starts one above it, high
    // byte first: 12 at F1 and 34 at F2. Pulling both gives PC 1234 and SP F2.
    registers.sp = 0x00F0;
    RoutineContext context{registers, bus, line};
    const Routine* routine = findRoutine(c.name);
    ASSERT_NE(routine, nullptr) << c.name;
    // The body does the work without returning. The return is a separate step, so a routine that
    // needs input can stay at its address with the stack untouched and be tried again.
    ASSERT_EQ(routine->body(context), RoutineEnd::returned) << c.name;
    returnFromRoutine(context);
    EXPECT_EQ(line.sent, c.sent) << c.name;
    EXPECT_EQ(registers.a, c.aAfter) << c.name;
    EXPECT_EQ(registers.x, c.xAfter) << c.name;
    EXPECT_EQ(registers.ccr, c.ccrAfter) << c.name;
    EXPECT_EQ(registers.b, 0x99) << c.name;
    EXPECT_EQ(registers.pc, 0x1234) << c.name;
    EXPECT_EQ(registers.sp, 0x00F2) << c.name;
  }
}

TEST(Routines, ThatReadACharacterWaitForOne) {
  // .INPUT is not in this list, since it returns 0 on an empty line.
  for (const char* name : {"INEEE", ".INCHAR"}) {
    MemoryBus bus;
    SerialLine line;
    cpu::Registers registers;
    RoutineContext context{registers, bus, line};
    EXPECT_EQ(findRoutine(name)->body(context), RoutineEnd::needsInput) << name;
    // Nothing may be sent before a character is there, or a second try would send it twice.
    EXPECT_EQ(line.sent, "") << name;
  }
}

}  // namespace
}  // namespace boardsim
