/*
 * Carries out one directive per call: the code picks a handler, which reads its operand through
 * the cursor or the raw operand text. Handlers that produce data send it to the sink, which moves
 * the location counter; those that only reserve or relocate set the counter themselves and then
 * flush the sink. The evaluator holds a single result, so a handler copies one value out before it
 * evaluates the next. The rest of the effect is on the shared assembly state: listing switches,
 * the page number, the entry point and the address shown for the line.
 */
#include "xasm/directives.h"

#include <array>
#include <string>

#include "char_classes.h"
#include "messages.h"

namespace xasm {

namespace {

// Above this many bytes a block's listing is cut to the first 64.
constexpr int listedBlockLimit = 64;

void skipBlanks(Cursor& cursor) {
  while (isBlank(cursor.peek())) cursor.advance();
}

}  // namespace

void Directives::run(DirectiveCode code, const SourceLine& line, Cursor& cursor) {
  // The label is bound before the handler moves the counter, so a label on `org` keeps the old
  // address. `equ` is left out because its label takes the value of the expression.
  if (code != DirectiveCode::equ && !line.label.empty()) {
    symbols_.define(line.label, static_cast<std::int16_t>(state_.locationCounter), state_,
                    diagnostics_);
  }
  state_.showAddress = true;
  switch (code) {
    case DirectiveCode::rmb: reserve(cursor); return;
    case DirectiveCode::fcb: constants(cursor, false); return;
    case DirectiveCode::fdb: constants(cursor, true); return;
    case DirectiveCode::fcc: characters(line.operand); return;
    case DirectiveCode::org: origin(cursor); return;
    case DirectiveCode::equ: equate(line, cursor); return;
    case DirectiveCode::zeroBlock: zeroBlock(cursor); return;
    case DirectiveCode::fill: fill(cursor); return;
    case DirectiveCode::opt:
      state_.showAddress = false;
      options(line.operand);
      return;
    case DirectiveCode::ignored: state_.showAddress = false; return;
    case DirectiveCode::page:
      state_.showAddress = false;
      page();
      return;
    case DirectiveCode::end: end(line.operand, cursor); return;
  }
  // Each case above returns, so this is reached only with a code that has no case.
  fatal(msg::pseudoError);
}

// The result is a signed 16-bit number, so 40000 arrives as -25536 and is rejected as negative. A
// caller must not use the count when this returns false.
bool Directives::evaluateCount(Cursor& cursor, int& count) {
  if (!evaluator_.evaluate(cursor)) return false;
  count = evaluator_.result();
  if (count < 0) {
    diagnostics_.error(msg::negativeCount);
    return false;
  }
  return true;
}

void Directives::reserve(Cursor& cursor) {
  int count = 0;
  if (!evaluateCount(cursor, count)) return;
  // The sum wraps at 16 bits: $FFF0 plus $20 gives $0010. No bytes are emitted for the gap, hence
  // the flush that follows.
  state_.locationCounter = static_cast<std::uint16_t>(state_.locationCounter + count);
  sink_.flush();
}

void Directives::constants(Cursor& cursor, bool words) {
  while (true) {
    skipBlanks(cursor);
    // The result is emitted even when evaluation fails, so each operand still takes its one or two
    // bytes and later addresses do not shift.
    evaluator_.evaluate(cursor);
    const std::int16_t value = evaluator_.result();
    if (words) {
      sink_.emitWord(static_cast<std::uint16_t>(value));
    } else {
      // 300 warns and is stored as $2C, while `<300` is cut without a warning. Negative values
      // pass, so -1 gives $FF.
      if (value > 0xFF && !evaluator_.forceDirect()) diagnostics_.warning(msg::byteTruncated);
      sink_.emitByte(static_cast<std::uint8_t>(value & 0xFF));
    }
    if (cursor.peek() != ',') return;
    cursor.advance();
  }
}

void Directives::characters(std::string_view operand) {
  if (operand.empty() || isFieldDelimiter(operand[0])) {
    diagnostics_.error(msg::noCharacters);
    return;
  }
  // The first character serves as the delimiter: `/AB/` finds its partner at index 3 and emits $41
  // $42. Without a partner the whole rest of the operand is emitted before the error.
  const char delimiter = operand[0];
  const std::size_t close = operand.find(delimiter, 1);
  const std::string_view text =
      operand.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1);
  for (const char c : text) sink_.emitByte(static_cast<std::uint8_t>(c));
  if (close == std::string_view::npos) diagnostics_.error(msg::missingDelimiter);
}

void Directives::origin(Cursor& cursor) {
  if (!evaluator_.evaluate(cursor)) return;
  state_.locationCounter = static_cast<std::uint16_t>(evaluator_.result());
  // Replaces the address saved at the start of the line, so the line shows the new origin.
  state_.lineAddress = state_.locationCounter;
  sink_.flush();
}

void Directives::equate(const SourceLine& line, Cursor& cursor) {
  if (line.label.empty()) {
    diagnostics_.error(msg::equNeedsLabel);
    return;
  }
  // The symbol is defined even after a failed expression, with whatever result the evaluator left.
  evaluator_.evaluate(cursor);
  symbols_.define(line.label, evaluator_.result(), state_, diagnostics_);
  // Set after the evaluation, because a `*` in the expression reads this field and must see the
  // old address.
  state_.lineAddress = static_cast<std::uint16_t>(evaluator_.result());
}

void Directives::emitBlock(std::uint8_t value, int count) {
  if (count > listedBlockLimit) diagnostics_.note(msg::manyBytes);
  for (int i = 0; i < count; ++i) sink_.emitByte(value);
}

void Directives::zeroBlock(Cursor& cursor) {
  int count = 0;
  if (evaluateCount(cursor, count)) emitBlock(0, count);
}

void Directives::fill(Cursor& cursor) {
  evaluator_.evaluate(cursor);
  // Taken before the count is evaluated, which overwrites the evaluator's result. Only the low
  // byte is kept: $1FF fills with $FF.
  const auto value = static_cast<std::uint8_t>(evaluator_.result() & 0xFF);
  if (cursor.peek() != ',') {
    diagnostics_.error(msg::fillComma);
    return;
  }
  cursor.advance();
  skipBlanks(cursor);
  int count = 0;
  if (evaluateCount(cursor, count)) emitBlock(value, count);
}

void Directives::options(std::string_view operand) {
  struct OptionWord {
    std::string_view word;
    void (*apply)(AssemblyState&);
  };
  static constexpr std::array<OptionWord, 7> words{{
      {"l", [](AssemblyState& s) { s.listing = true; }},
      {"nol", [](AssemblyState& s) { s.listing = false; }},
      {"c",
       [](AssemblyState& s) {
         // `c` restarts the total, whereas `contc` resumes counting and keeps it.
         s.cycleCounting = true;
         s.cycleTotal = 0;
       }},
      {"noc",
       [](AssemblyState& s) {
         s.cycleCounting = false;
         s.optBits |= optCyclesTurnedOff;
       }},
      {"contc", [](AssemblyState& s) { s.cycleCounting = true; }},
      {"s", [](AssemblyState& s) { s.symbolTable = true; }},
      {"cre", [](AssemblyState& s) { s.crossReference = true; }},
  }};

  std::string lowered(operand);
  for (char& c : lowered) c = toLower(c);
  // Recorded before the words are applied, so `opt nol` still leaves a trace that the listing was
  // on.
  if (state_.listing) state_.optBits |= optListingWasOn;

  Cursor cursor{lowered};
  while (true) {
    skipBlanks(cursor);
    const std::string_view rest = cursor.text.substr(cursor.pos);
    bool matched = false;
    for (const OptionWord& option : words) {
      // The word-end test keeps `c` from matching the start of `cre` or `contc`, so the order of
      // the table does not matter. An empty operand matches nothing and is an error.
      if (rest.starts_with(option.word) &&
          isWordEnd(rest.size() > option.word.size() ? rest[option.word.size()] : '\0')) {
        option.apply(state_);
        matched = true;
        break;
      }
    }
    if (!matched) diagnostics_.error(msg::badOpt);
    // Steps over the word whether or not it matched, so an unknown word costs one error and the
    // list goes on after its comma.
    while (isLetter(cursor.peek()) || cursor.peek() == '_' || cursor.peek() == '.')
      cursor.advance();
    if (cursor.peek() != ',') return;
    cursor.advance();
  }
}

void Directives::page() {
  state_.noList = true;
  // The page number moves only when a header is printed, so pass 1 and unlisted stretches use up
  // no numbers.
  if (state_.pass == 2 && state_.listing) {
    listing_.printPageHeader(state_.pageNumber);
    ++state_.pageNumber;
  }
}

void Directives::end(std::string_view operand, Cursor& cursor) {
  state_.endSeen = true;
  if (operand.empty() || operand[0] == ';') return;
  if (!evaluator_.evaluate(cursor)) {
    diagnostics_.warning(msg::endComment);
    return;
  }
  const auto entry = static_cast<std::uint16_t>(evaluator_.result());
  // The first entry point stands: the same address again only warns, and a different one is an
  // error that leaves it unchanged.
  if (!state_.entrySet) {
    state_.entryPoint = entry;
    state_.entrySet = true;
  } else if (state_.entryPoint == entry) {
    diagnostics_.warning(msg::entryRepeated);
  } else {
    diagnostics_.error(msg::entryRedefined);
  }
}

}  // namespace xasm
