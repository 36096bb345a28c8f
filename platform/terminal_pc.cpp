#include "platform/terminal_pc.h"

#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <thread>

#include "platform/curses_writer.h"
#include "platform/key_map.h"
#include "platform/screen_renderer.h"
#include "platform/terminal_input.h"
#include "platform/tty_guard.h"
#include "platform/wall_clock.h"

#define NCURSES_NOMACROS
#include <curses.h>
#include <term.h>

namespace platform {
namespace {

constexpr int kFrameMilliseconds = 16;
constexpr int kEscDelayMilliseconds = 25;
constexpr int kMaxUnitsPerPoll = 4096;  // a paste flood still lets the screen update
constexpr std::string_view kMouseOn = "\033[?1002h\033[?1006h";
constexpr std::string_view kMouseOff = "\033[?1006l\033[?1002l";

void writeAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
}

std::string capability(const char* name) {
  char* value = tigetstr(const_cast<char*>(name));
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return {};
  return value;
}

class TerminalPc final : public Pc {
 public:
  explicit TerminalPc(const TerminalOptions& options);
  ~TerminalPc() override;

  int adapterCode() const override { return colour_ ? 4 : 0; }
  void pollInput() override;
  void idle(int milliseconds) override;
  void wake() override { tty_guard::wakeUp(); }
  void flush() override;

  std::uint32_t ticks() override { return biosTicks(secondsSinceLocalMidnight()); }
  double secondsSinceMidnight() override { return secondsSinceLocalMidnight(); }
  std::tm localTime() override { return localNow(); }
  void sleep(double seconds) override;
  void beep() override { ::beep(); }

  void suspend() override;
  void resume() override;

 private:
  void teachKeys();
  void setMouseTracking(bool on);
  void followTerminalSize();
  void terminalGone();
  void shutDown();

  bool utf8_;
  int inputFd_;
  int outputFd_;
  std::FILE* input_ = nullptr;
  std::FILE* output_ = nullptr;
  SCREEN* screen_ = nullptr;
  WINDOW* keys_ = nullptr;  // a pad: reading from it never refreshes the screen
  std::unique_ptr<CursesWriter> writer_;
  ScreenRenderer renderer_;
  TerminalInputDecoder decoder_;
  bool colour_ = false;
  bool suspended_ = false;
  bool closed_ = false;
  std::int64_t lastFlush_ = 0;
};

bool localeIsUtf8() {
  std::setlocale(LC_CTYPE, "");  // only the character set: numbers keep their C format
  return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
}

TerminalPc::TerminalPc(const TerminalOptions& options)
    : Pc(options.rows, !options.ignoreMouse),
      utf8_(localeIsUtf8()),
      inputFd_(options.inputFd),
      outputFd_(options.outputFd),
      renderer_(utf8_),
      decoder_(TerminalInputDecoder::Options{utf8_, kEscDelayMilliseconds}) {
  if (!isatty(inputFd_) || !isatty(outputFd_)) {
    throw std::runtime_error(
        "The screen needs a terminal: run it with standard input and output on a terminal, not a pipe or a "
        "file.");
  }
  // Our handlers go in before ncurses looks, so it installs none of its own.
  tty_guard::arm(outputFd_, [this] { shutDown(); });
  input_ = fdopen(dup(inputFd_), "r");
  output_ = fdopen(dup(outputFd_), "w");
  const char* type = options.terminalType.empty() ? nullptr : options.terminalType.c_str();
  if (input_ && output_) screen_ = newterm(type, output_, input_);
  if (screen_ == nullptr) {
    tty_guard::disarm();
    if (input_) std::fclose(input_);
    if (output_) std::fclose(output_);
    const char* name = type ? type : std::getenv("TERM");
    throw std::runtime_error(std::string("Unknown terminal type \"") + (name ? name : "") +
                             "\": set TERM to a type this system knows, such as xterm-256color.");
  }
  set_term(screen_);
  raw();
  noecho();
  nonl();
  set_escdelay(kEscDelayMilliseconds);
  keys_ = newpad(1, 1);
  keypad(keys_, TRUE);
  nodelay(keys_, TRUE);
  meta(keys_, TRUE);
  teachKeys();

  writer_ = std::make_unique<CursesWriter>(options.monochrome);
  colour_ = writer_->depth() != ColourDepth::Monochrome;
  tty_guard::setResetSequence(std::string(kMouseOff) + capability("sgr0") + capability("cnorm") +
                              capability("rmkx") + capability("rmcup"));
  if (mouse().present()) setMouseTracking(true);
  lastFlush_ = steadyMilliseconds();
  flush();
}

TerminalPc::~TerminalPc() {
  tty_guard::restoreNow();  // calls shutDown() unless an exit path already did
  shutDown();
  tty_guard::disarm();
  delwin(keys_);
  delscreen(screen_);
  std::fclose(input_);
  std::fclose(output_);
}

void TerminalPc::shutDown() {
  if (closed_) return;
  closed_ = true;
  if (!suspended_) {
    if (mouse().present()) setMouseTracking(false);
    endwin();
  }
}

void TerminalPc::teachKeys() {
  // Mouse reports are ours: ncurses must not swallow them as KEY_MOUSE.
  const std::string mouseKey = capability("kmous");
  if (!mouseKey.empty()) define_key(mouseKey.c_str(), 0);
  define_key("\033[M", 0);
  define_key("\033[<", 0);
  for (const KeySequence& key : commonKeySequences()) {
    const std::string sequence(key.sequence);
    if (key_defined(sequence.c_str()) == 0) define_key(sequence.c_str(), key.cursesKey);
  }
}

void TerminalPc::setMouseTracking(bool on) { writeAll(outputFd_, on ? kMouseOn : kMouseOff); }

void TerminalPc::followTerminalSize() {
  winsize size{};
  if (ioctl(outputFd_, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    resizeterm(size.ws_row, size.ws_col);
  }
  renderer_.invalidate();
  flush();  // the screen's new place on the terminal counts for the input that follows
}

void TerminalPc::pollInput() {
  if (closed_ || suspended_) return;
  if (tty_guard::takeResize()) followTerminalSize();
  for (int n = 0; n < kMaxUnitsPerPoll; ++n) {
    int unit = wgetch(keys_);
    if (unit == ERR) break;
    if (unit > KEY_MAX) {
      const char* name = keyname(unit);
      const std::optional<int> base = baseKeyForModifiedName(name ? name : "");
      if (!base) continue;
      unit = *base;
    }
    decoder_.feed(unit, steadyMilliseconds());
  }
  const std::int64_t now = steadyMilliseconds();
  decoder_.expire(now);
  for (const InputEvent& event : decoder_.takeEvents()) {
    if (event.kind == InputEvent::Kind::Resize) {
      followTerminalSize();
    } else {
      deliver(event, keyboard(), mouse(), renderer_.placement());
    }
  }
  if (now - lastFlush_ >= kFrameMilliseconds) flush();
}

void TerminalPc::idle(int milliseconds) {
  flush();
  int timeout = std::max(milliseconds, 0);
  if (const std::optional<std::int64_t> due = decoder_.deadline()) {
    timeout = static_cast<int>(std::clamp<std::int64_t>(*due - steadyMilliseconds(), 0, timeout));
  }
  pollfd fds[2] = {{tty_guard::wakeFd(), POLLIN, 0}, {inputFd_, POLLIN, 0}};
  const bool watchTerminal = !closed_ && !suspended_;  // a lent terminal's input is not ours
  if (poll(fds, watchTerminal ? 2 : 1, timeout) > 0) {
    if (fds[0].revents) tty_guard::drainWake();
    if (watchTerminal && (fds[1].revents & (POLLHUP | POLLERR | POLLNVAL))) terminalGone();
  }
}

void TerminalPc::terminalGone() {
  // The window was closed or the line dropped: end as a hang-up does.
  raise(SIGHUP);
  tty_guard::restoreNow();
  std::exit(129);
}

void TerminalPc::flush() {
  if (closed_ || suspended_) return;
  renderer_.render(video(), mouse(), *writer_);
  lastFlush_ = steadyMilliseconds();
}

void TerminalPc::sleep(double seconds) {
  flush();
  if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

void TerminalPc::suspend() {
  if (suspended_ || closed_) return;
  flush();
  if (mouse().present()) setMouseTracking(false);
  endwin();
  suspended_ = true;
  tty_guard::setLent(true);
}

void TerminalPc::resume() {
  if (!suspended_ || closed_) return;
  tty_guard::setLent(false);
  suspended_ = false;
  tty_guard::takeResize();
  clearok(curscr, TRUE);  // the outside program left the screen in a state we do not know
  writer_->forgetCursor();
  if (mouse().present()) setMouseTracking(true);
  followTerminalSize();  // repaints too; the window may have changed while it was lent
}

}  // namespace

std::unique_ptr<Pc> makeTerminalPc(const TerminalOptions& options) {
  return std::make_unique<TerminalPc>(options);
}

void emergencyRestoreTerminal() { tty_guard::restoreNow(); }

}  // namespace platform
