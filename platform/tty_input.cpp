#include "tty_input.h"

#include <array>

#include "cp437.h"
#include "key_map.h"

namespace platform {
namespace {

constexpr int kEsc = 0x1B;
constexpr std::size_t kMaxParams = 32;  // longer "sequences" are noise

bool isPrintable(int unit) { return unit > 0x20 && unit < 0x7F; }
bool isParameter(int unit) { return unit >= 0x20 && unit <= 0x3F; }
bool isFinal(int unit) { return unit >= 0x40 && unit <= 0x7E; }

int utf8LengthOfLead(int byte) {
  if (byte >= 0xC2 && byte <= 0xDF) return 2;
  if (byte >= 0xE0 && byte <= 0xEF) return 3;
  if (byte >= 0xF0 && byte <= 0xF4) return 4;
  return 0;
}

// The three numbers of an SGR mouse report "<b;x;y"; false when malformed.
bool parseSgr(const std::string& params, std::array<int, 3>& values) {
  if (params.empty() || params[0] != '<') return false;
  std::size_t field = 0;
  bool digits = false;
  values = {0, 0, 0};
  for (std::size_t i = 1; i < params.size(); ++i) {
    const char c = params[i];
    if (c == ';') {
      if (!digits || ++field >= values.size()) return false;
      digits = false;
    } else if (c >= '0' && c <= '9') {
      if (values[field] > 100000) return false;
      values[field] = values[field] * 10 + (c - '0');
      digits = true;
    } else {
      return false;
    }
  }
  return digits && field == values.size() - 1;
}

}  // namespace

void TtyInputDecoder::enter(State state, std::int64_t nowMs) {
  state_ = state;
  since_ = nowMs;
}

void TtyInputDecoder::feed(int unit, std::int64_t nowMs) {
  expire(nowMs);
  switch (state_) {
    case State::Ground:
      ground(unit, nowMs);
      break;
    case State::Escape:
      escape(unit, nowMs);
      break;
    case State::EscapeIntro:
      escapeIntro(unit, nowMs);
      break;
    case State::Sequence:
      sequence(unit, nowMs);
      break;
    case State::X10:
      x10(unit, nowMs);
      break;
    case State::Utf8:
      utf8(unit, nowMs);
      break;
  }
}

std::optional<std::int64_t> TtyInputDecoder::deadline() const {
  switch (state_) {
    case State::Ground:
      return std::nullopt;
    case State::Escape:
    case State::EscapeIntro:
    case State::Utf8:
      return since_ + options_.escDelayMs;
    case State::Sequence:
    case State::X10:
      return since_ + options_.sequenceTimeoutMs;
  }
  return std::nullopt;
}

void TtyInputDecoder::expire(std::int64_t nowMs) {
  const std::optional<std::int64_t> due = deadline();
  if (!due || nowMs < *due) return;
  switch (state_) {
    case State::Escape:
      emit(InputEvent::Kind::Ascii, kEsc);
      break;
    case State::EscapeIntro:
      emitChord(intro_);
      break;
    case State::Utf8:
      emitMeta(pending_.front());
      break;
    default:
      break;  // a cut-off sequence is dropped
  }
  state_ = State::Ground;
}

std::vector<InputEvent> TtyInputDecoder::takeEvents() {
  std::vector<InputEvent> out;
  out.swap(events_);
  return out;
}

void TtyInputDecoder::ground(int unit, std::int64_t nowMs) {
  if (unit >= 256) {
    if (std::optional<InputEvent> key = dosKeyForCursesKey(unit)) events_.push_back(*key);
    return;
  }
  if (unit <= 0) return;  // a NUL would read as the lead of an extended key
  if (unit == kEsc) {
    enter(State::Escape, nowMs);
  } else if (unit == 0x7F) {
    emit(InputEvent::Kind::Ascii, 8);  // the terminal's Backspace
  } else if (unit < 0x80) {
    emit(InputEvent::Kind::Ascii, static_cast<std::uint8_t>(unit));
  } else if (options_.utf8 && utf8LengthOfLead(unit) > 0) {
    pending_.assign(1, unit);
    utf8Length_ = utf8LengthOfLead(unit);
    enter(State::Utf8, nowMs);
  } else {
    emitMeta(unit);
  }
}

void TtyInputDecoder::escape(int unit, std::int64_t nowMs) {
  if (unit == kEsc) {  // Esc twice: the first is a key, the second may start a chord
    emit(InputEvent::Kind::Ascii, kEsc);
    enter(State::Escape, nowMs);
  } else if (unit == '[' || unit == 'O') {
    intro_ = static_cast<char>(unit);
    enter(State::EscapeIntro, nowMs);
  } else if (isPrintable(unit)) {
    emitChord(unit);
    state_ = State::Ground;
  } else {
    // Alt with a key that makes no chord (arrows, Backspace, Enter): the key.
    state_ = State::Ground;
    ground(unit, nowMs);
  }
}

void TtyInputDecoder::escapeIntro(int unit, std::int64_t nowMs) {
  if (intro_ == '[' && unit == 'M') {
    pending_.clear();
    enter(State::X10, nowMs);
  } else if (isParameter(unit)) {
    params_.assign(1, static_cast<char>(unit));
    enter(State::Sequence, nowMs);
  } else if (isFinal(unit)) {
    params_.clear();
    finishSequence(static_cast<char>(unit));
    state_ = State::Ground;
  } else {
    emitChord(intro_);
    state_ = State::Ground;
    ground(unit, nowMs);
  }
}

void TtyInputDecoder::sequence(int unit, std::int64_t nowMs) {
  if (isParameter(unit)) {
    if (params_.size() < kMaxParams) {
      params_ += static_cast<char>(unit);
    } else {
      params_ = "!";  // overlong: finish it, but as nothing
    }
  } else if (isFinal(unit)) {
    finishSequence(static_cast<char>(unit));
    state_ = State::Ground;
  } else {
    // A broken sequence: what follows is ordinary input again.
    state_ = State::Ground;
    ground(unit, nowMs);
  }
}

void TtyInputDecoder::x10(int unit, std::int64_t nowMs) {
  if (unit >= 256) {
    state_ = State::Ground;
    ground(unit, nowMs);
    return;
  }
  pending_.push_back(unit);
  if (pending_.size() < 3) return;
  state_ = State::Ground;
  mouseReport(pending_[0] - 32, pending_[1] - 32, pending_[2] - 32, false, false);
}

void TtyInputDecoder::utf8(int unit, std::int64_t nowMs) {
  if (unit < 0x80 || unit > 0xBF) {
    emitMeta(pending_.front());
    state_ = State::Ground;
    ground(unit, nowMs);
    return;
  }
  pending_.push_back(unit);
  if (static_cast<int>(pending_.size()) < utf8Length_) return;
  state_ = State::Ground;
  static constexpr std::array<int, 5> kLeadMask{0, 0x7F, 0x1F, 0x0F, 0x07};
  char32_t c = static_cast<char32_t>(pending_[0] & kLeadMask[static_cast<std::size_t>(utf8Length_)]);
  for (std::size_t i = 1; i < pending_.size(); ++i) c = (c << 6) | static_cast<char32_t>(pending_[i] & 0x3F);
  if (c < 0x80) return;  // an overlong form of ASCII is no typed character
  if (std::optional<std::uint8_t> code = unicodeToCp437(c)) emit(InputEvent::Kind::Ascii, *code);
}

void TtyInputDecoder::emitChord(int byte) {
  emit(InputEvent::Kind::AltChord, static_cast<std::uint8_t>(byte));
}

void TtyInputDecoder::emitMeta(int byte) {
  const int plain = byte & 0x7F;
  if (isPrintable(plain)) emitChord(plain);
}

void TtyInputDecoder::finishSequence(char final) {
  std::array<int, 3> v{};
  if (intro_ == '[' && (final == 'M' || final == 'm') && parseSgr(params_, v)) {
    mouseReport(v[0], v[1], v[2], true, final == 'm');
  }
  // Anything else is a sequence ncurses did not know: dropped.
}

void TtyInputDecoder::mouseReport(int b, int col, int row, bool sgr, bool release) {
  if (row < 1 || col < 1 || (b & (64 | 128)) != 0) return;  // wheel and extra buttons: no PC mouse had them
  InputEvent event;
  event.row = row;
  event.col = col;
  const int button = b & 3;
  if (b & 32) {
    event.kind = InputEvent::Kind::MouseMove;
  } else if (button == 3) {
    if (sgr) return;  // SGR never reports "button 3"; X10 means "released"
    event.kind = InputEvent::Kind::MouseRelease;
    event.button = InputEvent::kAllButtons;
  } else {
    static constexpr std::array<int, 3> kDriverButton{0, 2, 1};  // terminal: left, middle, right
    event.kind = release ? InputEvent::Kind::MouseRelease : InputEvent::Kind::MousePress;
    event.button = kDriverButton[static_cast<std::size_t>(button)];
  }
  events_.push_back(event);
}

}  // namespace platform
