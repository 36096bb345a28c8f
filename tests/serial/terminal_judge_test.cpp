// Whether a terminal is some session's controlling terminal, judged from a
// process table the test writes itself.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/sysmacros.h>

#include <fstream>

#include "platform/serial/device_identity.h"
#include "platform/serial/device_transport.h"
#include "platform/serial/serial_receiver.h"
#include "pty_fixtures.h"

namespace platform::serial {
namespace {

// A process table in a folder: one stat file per process.
class ProcessTable {
 public:
  ProcessTable() : root_(std::filesystem::temp_directory_path() / ("korv-proc-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(root_);
  }
  ~ProcessTable() { std::filesystem::remove_all(root_); }
  // A process whose controlling terminal is `terminal` (0: none); its
  // command name holds blanks and a parenthesis, as names may.
  void add(int pid, dev_t terminal) {
    const unsigned long encoded = (minor(terminal) & 0xff) | (major(terminal) << 8) |
                                  (static_cast<unsigned long>(minor(terminal) & ~0xffu) << 12);
    std::filesystem::create_directories(root_ / std::to_string(pid));
    std::ofstream(root_ / std::to_string(pid) / "stat")
        << pid << " (a (b) c) S 1 " << pid << " " << pid << " " << encoded << " -1 4194560 0 0 0\n";
  }
  void addUnreadable(int pid) { std::filesystem::create_directories(root_ / std::to_string(pid)); }
  std::string root() const { return root_.string(); }
  void remove() { std::filesystem::remove_all(root_); }

 private:
  std::filesystem::path root_;
};

DeviceIdentity terminal(unsigned major, unsigned minor) {
  DeviceIdentity id;
  id.characterDevice = true;
  id.pseudoTerminal = true;
  id.device = makedev(major, minor);
  return id;
}

TEST(TerminalJudge, ReadsTheControllingTerminalOfEveryProcess) {
  const DeviceIdentity wanted = terminal(136, 300);  // a minor above 255 is split in tty_nr
  const struct Case {
    const char* name;
    std::vector<std::pair<int, dev_t>> processes;
    int unreadable;  // a process whose stat cannot be read (gone, or hidden)
    TerminalVerdict verdict;
  } cases[] = {
      {"one process has it", {{1, 0}, {42, makedev(136, 300)}}, 0, TerminalVerdict::Controlling},
      {"others' terminals only", {{1, makedev(136, 44)}, {7, makedev(4, 1)}}, 9, TerminalVerdict::Free},
      {"no process can be read", {}, 9, TerminalVerdict::Unknown},
  };
  for (const Case& c : cases) {
    ProcessTable table;
    for (const auto& [pid, tty] : c.processes) table.add(pid, tty);
    if (c.unreadable) table.addUnreadable(c.unreadable);
    EXPECT_EQ(TerminalJudge({table.root()}).judge(wanted), c.verdict) << c.name;
  }
  EXPECT_EQ(TerminalJudge({"/nonexistent/proc"}).judge(wanted), TerminalVerdict::Unknown);
}

TEST(TerminalJudge, AJudgedDeviceIsNotScannedAgainUntilForgotten) {
  ProcessTable table;
  table.add(42, makedev(136, 5));
  TerminalJudge judge({table.root()});
  const DeviceIdentity shell = terminal(136, 5);
  EXPECT_EQ(judge.judge(shell), TerminalVerdict::Controlling);
  table.remove();  // a second scan would find nothing to read
  EXPECT_EQ(judge.judge(shell), TerminalVerdict::Controlling);
  EXPECT_EQ(judge.scans(), 1u);
  DeviceIdentity madeAnew = shell;  // the same number, a new node
  madeAnew.made.tv_nsec += 1;
  EXPECT_EQ(judge.judge(madeAnew), TerminalVerdict::Unknown);
  EXPECT_EQ(judge.scans(), 2u);
  EXPECT_EQ(judge.judge(madeAnew), TerminalVerdict::Unknown) << "an unknown verdict is not kept";
  EXPECT_EQ(judge.scans(), 3u);
}

TEST(TerminalJudge, TheKernelTellsAboutAPseudoTerminalWithoutTheTable) {
  // No table to read: the verdicts are the kernel's own.
  TerminalJudge judge({"/nonexistent/proc"});
  SessionTerminal shell;
  ASSERT_TRUE(shell.taken()) << "the child could not take its terminal";
  const auto shellLine = identityOfPath(shell.path());
  ASSERT_TRUE(shellLine);
  EXPECT_EQ(judge.judge(*shellLine, shell.path()), TerminalVerdict::Controlling);

  Board board;
  board.send("before");  // what the board sent before the look stays for the reader
  const auto boardLine = identityOfPath(board.path());
  ASSERT_TRUE(boardLine);
  const termios before = lineSeenFrom(board.path());
  EXPECT_EQ(judge.judge(*boardLine, board.path()), TerminalVerdict::Free);
  EXPECT_EQ(judge.scans(), 0u);
  EXPECT_EQ(judge.probes(), 2u);
  EXPECT_TRUE(sameModes(lineSeenFrom(board.path()), before)) << "the look changed the line modes";
  const int reader = ::open(board.path().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  pollfd ready{reader, POLLIN, 0};
  ASSERT_EQ(poll(&ready, 1, 2000), 1);
  char got[16] = {};
  EXPECT_EQ(::read(reader, got, sizeof got), 6);
  EXPECT_STREQ(got, "before");
  ::close(reader);
  // The look left the board's pty nobody's terminal: it is judged free again.
  judge.forget();
  EXPECT_EQ(judge.judge(*boardLine, board.path()), TerminalVerdict::Free);
}

TEST(TerminalJudge, AnUnreadableProcessTableRefusesTheDeviceAndSaysWhy) {
  // A device the kernel cannot tell about is looked up in the table.
  Board board;
  SerialReceiver port(
      std::make_unique<DeviceTransport>([&](int) { return board.path(); },
                                        TerminalSources{"/nonexistent/proc", false}), nullptr);
  port.open(com1());
  EXPECT_FALSE(port.isOpen());
  const auto message = port.takeStatusMessage();
  ASSERT_TRUE(message.has_value());
  EXPECT_NE(message->find("/proc cannot be read"), std::string::npos) << *message;
  EXPECT_EQ(port.whyNotConnected(), "/proc UNREADABLE");
}

TEST(TerminalJudge, RetriesOnTheSameDeviceDoNotScanAgain) {
  // A line another program holds is retried every second; its judgement
  // stands until the port has had the device and closed it.
  Board board;
  const int holder = ::open(board.path().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  ASSERT_EQ(flock(holder, LOCK_EX | LOCK_NB), 0);
  DeviceTransport transport([&](int) { return board.path(); });
  const auto judgements = [&] { return transport.terminalScans() + transport.terminalProbes(); };
  for (int attempt = 0; attempt < 3; ++attempt)
    EXPECT_EQ(transport.open(com1(), SerialTransport::Attempt::First).brief, "IN USE");
  EXPECT_EQ(judgements(), 1u);
  ::close(holder);
  EXPECT_FALSE(transport.open(com1(), SerialTransport::Attempt::First).refused());
  EXPECT_EQ(judgements(), 1u);
  LineSettings faster = com1();
  faster.speed = 19200;
  EXPECT_TRUE(transport.setAnew(faster)) << "the line held is set anew";
  EXPECT_EQ(judgements(), 1u);
  transport.close(true);
  EXPECT_FALSE(transport.open(com1(), SerialTransport::Attempt::First).refused());
  EXPECT_EQ(judgements(), 2u) << "a device closed is judged again";
}

}  // namespace
}  // namespace platform::serial
