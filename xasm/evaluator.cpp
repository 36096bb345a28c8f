/*
 * Evaluates an expression at the cursor and leaves the cursor at the character that stopped it.
 * Terms are read one at a time and combined strictly left to right on a wide type; only the final
 * value is cut to 16 bits. Besides the result, each call sets two flags that force a direct or an
 * extended address, from a leading `<` or `>` or from forward references. Those references are
 * recorded in pass 1 and consulted in pass 2, so both passes choose the same instruction size.
 */
#include "xasm/evaluator.h"

#include <string_view>

#include "char_classes.h"
#include "messages.h"

namespace xasm {

namespace {

// A string_view leaves out the terminating NUL, so the '\0' seen at the end of the text is not
// found here and ends the loop.
constexpr std::string_view operators = "+-*/&%|^";

// The digit's value in `base`, or -1 when it is not a digit of that base.
int digitValue(char c, int base) {
  int value = -1;
  if (isDigit(c))
    value = c - '0';
  else if (c >= 'a' && c <= 'f')
    value = c - 'a' + 10;
  else if (c >= 'A' && c <= 'F')
    value = c - 'A' + 10;
  // Rejects digits too large for the base, such as 8 in octal or `a` in decimal.
  return value < base ? value : -1;
}

// Digits accumulate modulo 65536: a number is a value from 0 to 65535.
Value readNumber(Cursor& cursor, int base) {
  // $12345 therefore reads as $2345, and a prefix with no digits after it as 0.
  std::uint16_t value = 0;
  for (int digit; (digit = digitValue(cursor.peek(), base)) >= 0; cursor.advance()) {
    value = static_cast<std::uint16_t>(value * base + digit);
  }
  return value;
}

// Wrapping arithmetic on the wide type: no overflow is undefined, and the low
// 16 bits are those 16-bit arithmetic gives.
Value wrap(std::uint64_t bits) { return static_cast<Value>(bits); }
std::uint64_t bitsOf(Value v) { return static_cast<std::uint64_t>(v); }

}  // namespace

bool Evaluator::evaluate(Cursor& cursor) {
  forceDirect_ = false;
  forceExtended_ = false;
  result_ = 0;
  if (cursor.peek() == '<') {
    forceDirect_ = true;
    cursor.advance();
  } else if (cursor.peek() == '>') {
    forceExtended_ = true;
    cursor.advance();
  }

  Value value = 0;
  if (!readTerm(cursor, value)) return false;
  // There is no precedence: 2+3*4 is 20.
  while (operators.find(cursor.peek()) != std::string_view::npos) {
    const char op = cursor.peek();
    cursor.advance();
    Value right = 0;
    if (!readTerm(cursor, right)) return false;
    value = combine(op, value, right);
  }
  // $FFFF becomes -1 here. The result is stored before the ending is checked, so an improper
  // character returns false but keeps the value, while a failed term leaves 0.
  result_ = static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
  if (isExpressionEnd(cursor.peek())) return true;
  diagnostics_.error(msg::improperCharacter);
  return false;
}

Value Evaluator::combine(char op, Value left, Value right) {
  switch (op) {
    case '+':
      return wrap(bitsOf(left) + bitsOf(right));
    case '-':
      return wrap(bitsOf(left) - bitsOf(right));
    case '*':
      return wrap(bitsOf(left) * bitsOf(right));
    case '&':
      return left & right;
    case '|':
      return left | right;
    case '^':
      return left ^ right;
    default:
      break;
  }
  // Division and remainder work on the wide values, so $FC19/256 is $FC
  // while -10/3 is still -3. A zero divisor is reported and gives 0 so the
  // run goes on.
  if (right == 0) {
    diagnostics_.error(msg::divisionByZero);
    return 0;
  }
  // Handled apart because dividing the lowest wide value by -1 overflows; the wrapped negation
  // gives the quotient and the remainder is 0.
  if (right == -1) return op == '/' ? wrap(0 - bitsOf(left)) : 0;
  return op == '/' ? left / right : left % right;
}

bool Evaluator::readTerm(Cursor& cursor, Value& value) {
  value = 0;
  bool negate = false;
  if (cursor.peek() == '-') {
    negate = true;
    cursor.advance();
  }
  while (cursor.peek() == '#') cursor.advance();
  // The minus may stand on either side of the `#`: `-#5` and `#-5` are both -5, but `-#-5` is an
  // error.
  if (cursor.peek() == '-') {
    if (negate) {
      diagnostics_.error(msg::doubleMinus);
      return false;
    }
    negate = true;
    cursor.advance();
  }
  if (!readPrimary(cursor, value)) {
    value = 0;
    return false;
  }
  if (negate) value = wrap(0 - bitsOf(value));
  return true;
}

bool Evaluator::readPrimary(Cursor& cursor, Value& value) {
  const char c = cursor.peek();
  switch (c) {
    case '%':
      cursor.advance();
      value = readNumber(cursor, 2);
      return true;
    case '@':
      cursor.advance();
      value = readNumber(cursor, 8);
      return true;
    case '$':
      cursor.advance();
      value = readNumber(cursor, 16);
      return true;
    case '*':
      cursor.advance();
      // Where a term is expected `*` is an address, and between terms it multiplies. The address
      // is that of the line's start, so in `fdb 1,*` it does not include the first word.
      value = state_.lineAddress;
      return true;
    case '\'':
      cursor.advance();
      if (cursor.atEnd()) {
        diagnostics_.error(msg::nullCharacter);
        return false;
      }
      // The character is sign-extended, so codes from $80 up become negative.
      value = static_cast<std::int8_t>(cursor.peek());
      cursor.advance();
      // The closing quote is optional: `'A` and `'A'` are equal.
      if (cursor.peek() == '\'') cursor.advance();
      return true;
    default:
      break;
  }
  if (isDigit(c)) {
    value = readNumber(cursor, 10);
    return true;
  }
  if (isSymbolStart(c)) {
    value = readSymbol(cursor);
    return true;
  }
  diagnostics_.error(isBlank(c) ? msg::whitespace : msg::missingOperand);
  return false;
}

Value Evaluator::readSymbol(Cursor& cursor) {
  const std::size_t start = cursor.pos;
  while (isSymbolContinuation(cursor.peek())) cursor.advance();
  const std::string_view name = cursor.text.substr(start, cursor.pos - start);

  Value value = 0;
  if (Symbol* symbol = symbols_.find(name)) {
    // Recorded in one pass only, so a use is not entered twice.
    if (state_.pass == 2) symbols_.addReference(*symbol, state_.globalLine);
    // Read as unsigned, so a symbol equal to $FC19 divides just as the literal does.
    value = static_cast<std::uint16_t>(symbol->value);
  } else if (state_.pass == 1) {
    forwardRefs_.record(state_.fileIndex, state_.globalLine);
    // The value is still 0 here and would pass for a direct address, so extended is forced to
    // leave room for any address. An explicit `<` wins.
    if (!forceDirect_) forceExtended_ = true;
  } else {
    diagnostics_.error(msg::undefinedOnPass2);
  }
  // By now the symbol may be defined and small enough for direct addressing, but pass 1 sized this
  // line as extended. Forcing it again keeps later addresses equal in both passes.
  if (state_.pass == 2 && forwardRefs_.consumeIfPending(state_.fileIndex, state_.globalLine)) {
    if (!forceDirect_) forceExtended_ = true;
  }
  return value;
}

}  // namespace xasm
