#include "curses_tty.h"

#include <langinfo.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstring>
#include <stdexcept>

#include "key_map.h"
#include "tty_output.h"
#include "wall_clock.h"

#define NCURSES_NOMACROS
#include <curses.h>
#include <term.h>

namespace platform {
namespace {

constexpr int kEscDelayMilliseconds = 25;
constexpr int kMaxUnitsPerRead = 4096;  // a paste flood still lets the screen update
constexpr std::string_view kMouseOn = "\033[?1002h\033[?1006h";
constexpr std::string_view kMouseOff = "\033[?1006l\033[?1002l";

// A capability as text: empty where the terminal has none.
std::string capabilityText(const char* name) {
  const char* value = capability(name);
  return value == nullptr ? std::string() : std::string(value);
}

// What the input decoder is built with, at the start and at each restart.
TtyInputDecoder::Options decoderOptions(bool utf8) { return {utf8, kEscDelayMilliseconds}; }

bool localeIsUtf8() {
  std::setlocale(LC_CTYPE, "");  // only the character set: numbers keep their C format
  return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
}

}  // namespace

CursesTty::CursesTty(const CursesOptions& options)
    : options_(options), utf8_(localeIsUtf8()), decoder_(decoderOptions(utf8_)) {
  input_ = fdopen(dup(options_.inputFd), "r");
  output_ = fdopen(dup(options_.outputFd), "w");
  const char* type = options_.terminalType.empty() ? nullptr : options_.terminalType.c_str();
  if (input_ && output_) screen_ = newterm(type, output_, input_);
  if (screen_ == nullptr) {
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
  writer_ = std::make_unique<CursesWriter>(options_.monochrome, options_.outputFd);
  if (options_.mouse) setMouseTracking(true);
}

CursesTty::~CursesTty() {
  close();
  delwin(keys_);
  delscreen(screen_);
  std::fclose(input_);
  std::fclose(output_);
}

std::string CursesTty::resetSequence() const {
  return std::string(kMouseOff) + capabilityText("sgr0") + capabilityText("cnorm") + capabilityText("Se") +
         capabilityText("rmkx") + capabilityText("rmcup");
}

void CursesTty::beep() { ::beep(); }

void CursesTty::teachKeys() {
  // Mouse reports are ours: ncurses must not swallow them as KEY_MOUSE.
  const std::string mouseKey = capabilityText("kmous");
  if (!mouseKey.empty()) define_key(mouseKey.c_str(), 0);
  define_key("\033[M", 0);
  define_key("\033[<", 0);
  for (const KeySequence& key : commonKeySequences()) {
    const std::string sequence(key.sequence);
    if (key_defined(sequence.c_str()) == 0) define_key(sequence.c_str(), key.cursesKey);
  }
}

void CursesTty::setMouseTracking(bool on) const { writeAll(options_.outputFd, on ? kMouseOn : kMouseOff); }

void CursesTty::giveBackToShell() {
  if (options_.mouse) setMouseTracking(false);
  endwin();
  // The shell gets its own cursor shape back, not the PC's.
  writeAll(options_.outputFd, capabilityText("Se"));
}

void CursesTty::followSize() {
  // resizeterm queues a KEY_RESIZE even for an unchanged size, and that key
  // comes back here as a resize: only a real change may resize, or every
  // poll would repaint the screen from then on.
  winsize size{};
  if (ioctl(options_.outputFd, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0 &&
      is_term_resized(size.ws_row, size.ws_col)) {
    resizeterm(size.ws_row, size.ws_col);
  }
}

void CursesTty::lend() {
  if (lent_ || closed_) return;
  giveBackToShell();
  lent_ = true;
}

void CursesTty::takeBack() {
  if (!lent_ || closed_) return;
  lent_ = false;
  clearok(curscr, TRUE);  // the outside program left the screen in a state we do not know
  writer_->forgetCursor();
  if (options_.mouse) setMouseTracking(true);
}

void CursesTty::close() {
  if (closed_) return;
  closed_ = true;
  if (lent_) return;
  giveBackToShell();
}

void CursesTty::read(std::vector<InputEvent>& events) {
  if (lent_ || closed_) return;
  for (int n = 0; n < kMaxUnitsPerRead; ++n) {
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
  decoder_.expire(steadyMilliseconds());
  for (InputEvent& event : decoder_.takeEvents()) events.push_back(event);
}

void CursesTty::restart() { decoder_ = TtyInputDecoder(decoderOptions(utf8_)); }

}  // namespace platform
