/*
 * Drives the keyboard buffer and the mouse driver without a terminal. Keys and button events are
 * pushed in as a host would, then read back through the calls a DOS program makes: key reads, the
 * Alt flag and mouse functions with registers. Events can also enter through deliver, which sends
 * keys to the one and converts mouse positions for the other. Alt chords have state of their own:
 * the letter is held back until the program clears the flag or the clock, which tests replace by a
 * variable, lets go of Alt.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/input_event.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"

namespace platform {
namespace {

struct Registers {
  std::uint16_t ax = 0, bx = 0, cx = 0, dx = 0;
};

// The driver takes its registers by reference and answers in the same four. This wrapper passes a
// local copy, so a test can write plain numbers and read the answer from the result.
Registers call(MouseDriver& mouse, std::uint16_t ax, std::uint16_t bx = 0, std::uint16_t cx = 0,
               std::uint16_t dx = 0) {
  Registers r{ax, bx, cx, dx};
  mouse.call(r.ax, r.bx, r.cx, r.dx);
  return r;
}

TEST(Keyboard, AltChordLetterWaitsUntilTheAltFlagIsCleared) {
  Keyboard keyboard;
  keyboard.pushAltChord('f');
  EXPECT_TRUE(keyboard.altHeld());
  EXPECT_EQ(keyboard.flags() & Keyboard::kAltFlag, Keyboard::kAltFlag);
  // The letter must stay invisible here: a program that saw it now would take it as typed text
  // before opening its menu.
  EXPECT_FALSE(keyboard.waiting());
  keyboard.clearAltFlag();
  EXPECT_FALSE(keyboard.altHeld());
  EXPECT_EQ(keyboard.readKey(), Key::character('f'));
  // Reading an empty buffer returns at once with "no key" instead of waiting.
  EXPECT_EQ(keyboard.readKey(), Key());
}

TEST(Keyboard, SecondChordIsTypedAfterTheFirst) {
  Keyboard keyboard;
  keyboard.pushAltChord('f');
  keyboard.pushAltChord('e');
  EXPECT_FALSE(keyboard.waiting());
  keyboard.clearAltFlag();
  EXPECT_EQ(keyboard.readKey(), Key::character('f'));
  EXPECT_EQ(keyboard.readKey(), Key::character('e'));
}

TEST(Keyboard, MenuBarRequestHoldsAltWithoutALetter) {
  Keyboard keyboard;
  keyboard.requestMenuBar();
  EXPECT_TRUE(keyboard.altHeld());
  // The request has no letter, so once the flag is cleared nothing is left to read.
  keyboard.clearAltFlag();
  EXPECT_FALSE(keyboard.waiting());
}

TEST(Keyboard, ExtendedKeysAndFlush) {
  Keyboard keyboard;
  keyboard.pushExtended(72);
  keyboard.pushAscii('x');
  EXPECT_EQ(keyboard.readKey(), Key::extended(key::kUp));
  EXPECT_EQ(keyboard.readByte(), 'x');
  // -1 lies outside the range of a byte and so marks the empty buffer, which 0 could not do.
  EXPECT_EQ(keyboard.readByte(), -1);
  keyboard.pushAscii('y');
  keyboard.flush();
  EXPECT_FALSE(keyboard.waiting());
}

// The bytes in the buffer as reads give them back, and what the keys then
// send on (bytes()) is what was in the buffer.
TEST(Keyboard, BufferBytesReadAsKeys) {
  struct Case {
    const char* name;
    std::string typed;
    std::string typedAfterFirstRead;
    std::vector<Key> keys;
  };
  // A 0 forms an extended key with the byte after it, whatever that is, even another 0. With
  // nothing behind it at the time of the read it is the character 0.
  const Case cases[] = {
      {"a character", "a", "", {Key::character('a')}},
      {"a character above 127", "\xE9", "", {Key::character('\xE9')}},
      {"0 and a scan code", std::string("\0H", 2), "", {Key::extended(key::kUp)}},
      {"0 and any byte is an extended key", std::string("\0a", 2), "", {Key::extended('a')}},
      {"0 and 0", std::string("\0\0", 2), "", {Key::extended(0)}},
      {"a 0 alone is the character 0", std::string(1, '\0'), "", {Key::character('\0')}},
      {"a 0 after an extended key",
       std::string("\0H\0", 3),
       "",
       {Key::extended(key::kUp), Key::character('\0')}},
      {"a byte typed after a lone 0 was read is a key of its own",
       std::string(1, '\0'),
       "H",
       {Key::character('\0'), Key::character('H')}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Keyboard keyboard;
    for (char b : c.typed) keyboard.pushAscii(static_cast<std::uint8_t>(b));
    // The first read is kept apart from the rest since it settles what a lone 0 means; the bytes
    // typed afterwards must not be joined to it.
    std::vector<Key> keys{keyboard.readKey()};
    for (char b : c.typedAfterFirstRead) keyboard.pushAscii(static_cast<std::uint8_t>(b));
    while (const Key k = keyboard.readKey()) keys.push_back(k);
    EXPECT_EQ(keys, c.keys);
    std::string sent;
    for (const Key& k : keys) sent += k.bytes();
    // Putting the keys back into bytes gives the input again, so passing keys on loses nothing.
    EXPECT_EQ(sent, c.typed + c.typedAfterFirstRead);
  }
}

// No key, the character 0 and the extended key 0 are three keys; code() is 0
// for all but characters and scan() for all but extended keys, as the
// buffer's first and second bytes are.
TEST(Key, TellsNoKeyCharactersAndExtendedKeysApart) {
  struct Case {
    const char* name;
    Key key;
    bool any, isCharacter, isExtended;
    std::uint8_t code, scan;
  };
  // Three rows have code 0 and scan 0 alike, so those two numbers cannot tell the keys apart; the
  // flags and the comparison must.
  const Case cases[] = {
      {"no key", Key(), false, false, false, 0, 0},
      {"the character 0", Key::character('\0'), true, true, false, 0, 0},
      {"Esc", Key::character('\x1B'), true, true, false, 27, 0},
      {"the character 255", Key::character('\xFF'), true, true, false, 255, 0},
      {"the extended key 0", Key::extended(0), true, false, true, 0, 0},
      {"F10", Key::extended(key::kF10), true, false, true, 0, 68},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(static_cast<bool>(c.key), c.any);
    EXPECT_EQ(c.key.none(), !c.any);
    EXPECT_EQ(c.key.isCharacter(), c.isCharacter);
    EXPECT_EQ(c.key.isExtended(), c.isExtended);
    EXPECT_EQ(c.key.code(), c.code);
    EXPECT_EQ(c.key.scan(), c.scan);
    // Compares each row with the whole table: a key equals itself and no other row, which the
    // comparison of addresses expresses.
    for (const Case& other : cases) EXPECT_EQ(c.key == other.key, &c == &other) << other.name;
  }
  // Also proves that keys can be built and read at compile time.
  static_assert(Key::character('\r').character() == '\r');
}

TEST(MouseDriver, CountsPressesAndReleasesWithTheirLastPositions) {
  MouseDriver mouse(true);
  // Function 0 resets the driver and answers FFFFh when a mouse is present.
  EXPECT_EQ(call(mouse, 0).ax, 0xFFFF);
  mouse.buttonEvent(0, true, 5, 10);
  mouse.buttonEvent(0, true, 5, 10);  // a repeated report of the same state
  Registers status = call(mouse, 3);
  EXPECT_EQ(status.bx, 1);
  EXPECT_EQ(status.cx, 72);  // (10 - 1) * 8
  EXPECT_EQ(status.dx, 32);  // (5 - 1) * 8
  mouse.buttonEvent(0, false, 5, 11);
  mouse.buttonEvent(0, true, 6, 12);
  mouse.buttonEvent(0, false, 7, 13);

  Registers presses = call(mouse, 5, 0);
  EXPECT_EQ(presses.ax, 0);  // buttons now
  // Two presses, although three were reported: the repeated report changed nothing. The position
  // is that of the last press, row 6 and column 12, so (12 - 1) * 8 = 88 and (6 - 1) * 8 = 40.
  EXPECT_EQ(presses.bx, 2);
  EXPECT_EQ(presses.cx, 88);
  EXPECT_EQ(presses.dx, 40);
  EXPECT_EQ(call(mouse, 5, 0).bx, 0);  // reading cleared the count
  Registers releases = call(mouse, 6, 0);
  EXPECT_EQ(releases.bx, 2);
  // The last release was at row 7, column 13, which gives 96 and 48. Presses and releases keep
  // separate counts and positions.
  EXPECT_EQ(releases.cx, 96);
  EXPECT_EQ(releases.dx, 48);
  EXPECT_EQ(call(mouse, 6, 1).bx, 0);  // the right button saw nothing
}

TEST(MouseDriver, LimitsClampThePointer) {
  MouseDriver mouse(true);
  // Functions 7 and 8 set the horizontal and vertical limits; the larger value may come first.
  call(mouse, 7, 0, 632, 8);  // either order
  call(mouse, 8, 0, 16, 184);
  // Row 40 and column 100 would be 312 and 792, beyond both limits.
  mouse.moveTo(40, 100);
  Registers status = call(mouse, 3);
  EXPECT_EQ(status.cx, 632);
  EXPECT_EQ(status.dx, 184);
  call(mouse, 7, 0, 80, 160);
  // Narrowing the limits pulls the pointer in at once, from 632 to 160, without waiting for a
  // movement.
  EXPECT_EQ(call(mouse, 3).cx, 160);
}

TEST(MouseDriver, NoMouseAnswersZeros) {
  MouseDriver mouse(false);
  mouse.buttonEvent(0, true, 5, 10);
  for (std::uint16_t function : {0, 3, 5, 6, 0x24}) {
    // The 7s in cx and dx must be overwritten too. No register can be negative, so a sum of 0
    // means that all four are 0.
    Registers r = call(mouse, function, 0, 7, 7);
    EXPECT_EQ(r.ax + r.bx + r.cx + r.dx, 0) << "function " << function;
  }
  EXPECT_FALSE(mouse.pointerShown());
}

TEST(MouseDriver, ShowAndHideNest) {
  MouseDriver mouse(true);
  call(mouse, 1);
  EXPECT_TRUE(mouse.pointerShown());
  call(mouse, 2);
  // The driver counts: two hides need two shows, so the first show after them still leaves the
  // pointer hidden.
  call(mouse, 2);
  call(mouse, 1);
  EXPECT_FALSE(mouse.pointerShown());
  call(mouse, 1);
  EXPECT_TRUE(mouse.pointerShown());
}

TEST(Deliver, MovesMouseEventsOntoTheScreenAndClampsThem) {
  Keyboard keyboard;
  MouseDriver mouse(true);
  // The 25 by 80 screen starts at row 3 and column 11 of the terminal, so a press there is row 1,
  // column 1, or 0 and 0 in the driver's units.
  const ScreenPlacement placement{3, 11, 25, 80};  // centred in 100 x 30
  InputEvent press{InputEvent::Kind::MousePress, 0, 0, 3, 11};
  deliver(press, keyboard, mouse, placement);
  Registers status = call(mouse, 3);
  EXPECT_EQ(status.bx, 1);
  EXPECT_EQ(status.cx, 0);
  EXPECT_EQ(status.dx, 0);
  // Terminal row 30 and column 100 would be row 28 and column 90 of the screen, outside it, so
  // both are clamped. Releasing all buttons ends the left press as a normal release and is counted
  // as one.
  InputEvent releaseAll{InputEvent::Kind::MouseRelease, 0, InputEvent::kAllButtons, 30, 100};
  deliver(releaseAll, keyboard, mouse, placement);
  status = call(mouse, 3);
  EXPECT_EQ(status.bx, 0);
  EXPECT_EQ(status.cx, 632);  // clamped to column 80
  EXPECT_EQ(status.dx, 192);  // and row 25
  EXPECT_EQ(call(mouse, 6, 0).bx, 1);
}

TEST(Deliver, KeysGoToTheKeyboard) {
  Keyboard keyboard;
  MouseDriver mouse(false);
  const ScreenPlacement placement;
  deliver({InputEvent::Kind::Ascii, 'a'}, keyboard, mouse, placement);
  deliver({InputEvent::Kind::Extended, 72}, keyboard, mouse, placement);
  deliver({InputEvent::Kind::AltChord, 'f'}, keyboard, mouse, placement);
  // Without a mouse the press is dropped and must not turn up as a key either.
  deliver({InputEvent::Kind::MousePress, 0, 0, 1, 1}, keyboard, mouse, placement);
  EXPECT_EQ(keyboard.readKey(), Key::character('a'));
  EXPECT_EQ(keyboard.readKey(), Key::extended(key::kUp));
  EXPECT_TRUE(keyboard.altHeld());
  keyboard.clearAltFlag();
  EXPECT_EQ(keyboard.readKey(), Key::character('f'));
  EXPECT_EQ(mouse.buttonMask(), 0);
}

TEST(KeyboardAltChord, KeysTypedAfterTheChordComeAfterItsLetterAndSurviveTheFlush) {
  Keyboard keyboard;
  keyboard.pushAscii('x');  // type-ahead before the chord: flushed
  keyboard.pushAltChord('o');
  keyboard.pushAscii('s');
  keyboard.pushExtended(key::kDown);
  EXPECT_TRUE(keyboard.altHeld());
  // The flush has to come before the flag is cleared, as when a menu opens. It removes 'x', typed
  // before the chord, but spares the chord's letter and what was typed behind it, which is meant
  // for the menu.
  keyboard.flush();  // the menu bar opening empties the type-ahead
  keyboard.clearAltFlag();
  EXPECT_EQ(keyboard.readKey(), Key::character('o'));
  EXPECT_EQ(keyboard.readKey(), Key::character('s'));
  EXPECT_EQ(keyboard.readKey(), Key::extended(key::kDown));
  EXPECT_EQ(keyboard.readKey(), Key());
}

TEST(KeyboardAltChord, KeysAfterTheMenuBarKeyWaitForTheMenuToOpen) {
  Keyboard keyboard;
  keyboard.requestMenuBar();
  keyboard.pushExtended(key::kRight);
  // The arrow key was typed for the menu that is about to open, so this flush must leave it alone.
  keyboard.flush();
  keyboard.clearAltFlag();
  EXPECT_EQ(keyboard.readKey(), Key::extended(key::kRight));
}


// A held Alt is let go on the clock, as a real key is released: the letter
// then reads as the Alt+letter key, and the keys typed behind it follow.
struct AltRelease {
  const char* name;
  std::function<void(Keyboard&)> typed;
  double secondsLater;
  std::string keys;  // what reads come back with, in order
  bool altStillHeld;
};

std::string readAll(Keyboard& keyboard) {
  std::string keys;
  // Stops at "no key". A character 0 would not end the loop, since a key that was read counts as
  // true even when its code is 0.
  for (Key k = keyboard.readKey(); k; k = keyboard.readKey()) keys += k.bytes();
  return keys;
}

TEST(KeyboardAltChord, AHeldAltIsReleasedLikeARealKey) {
  // An Alt key reads as an extended key: a 0 and then the scan code, 12h for E.
  const std::string altE = std::string(1, '\0') + '\x12';
  const AltRelease cases[] = {
      {"held while the program may still look", [](Keyboard& k) { k.pushAltChord('e'); }, 0.1, "", true},
      {"released as Alt+E", [](Keyboard& k) { k.pushAltChord('e'); }, 0.3, altE, false},
      {"upper case gives the same key", [](Keyboard& k) { k.pushAltChord('E'); }, 0.3, altE, false},
      {"digits have Alt codes too", [](Keyboard& k) { k.pushAltChord('1'); }, 0.3, std::string("\0x", 2), false},
      {"a key without an Alt code is dropped", [](Keyboard& k) { k.pushAltChord('!'); }, 0.3, "", false},
      {"F10 reads as F10", [](Keyboard& k) { k.requestMenuBar(); }, 0.3, std::string("\0D", 2), false},
      {"F9 as F9", [](Keyboard& k) { k.requestMenuBar(key::kF9); }, 0.3, std::string("\0C", 2), false},
      {"keys typed behind follow the chord",
       [](Keyboard& k) {
         k.pushAltChord('e');
         k.pushAscii(key::kEscape);
       },
       0.3, altE + "\x1b", false},
      {"Ctrl+C lets go of Alt at once",
       [](Keyboard& k) {
         k.pushAltChord('e');
         k.pushAscii(key::kCtrlC);
       },
       0.0, altE + "\x03", false},
      {"so does Ctrl+\\",
       [](Keyboard& k) {
         k.requestMenuBar();
         k.pushAscii(key::kCtrlBackslash);
       },
       0.0, std::string("\0D\x1c", 3), false},
  };
  for (const AltRelease& c : cases) {
    SCOPED_TRACE(c.name);
    double now = 100.0;
    Keyboard keyboard;
    // The keyboard reads this variable through the reference, so moving time on is an assignment
    // and no test has to sleep.
    keyboard.setClock([&now] { return now; });
    c.typed(keyboard);
    now += c.secondsLater;
    EXPECT_EQ(readAll(keyboard), c.keys);
    // Checked after the reads: in the first row nothing could be read, and looking must not have
    // released Alt.
    EXPECT_EQ(keyboard.altHeld(), c.altStillHeld);
  }
}

TEST(KeyboardAltChord, ClearingTheFlagInTimeGivesThePlainLetter) {
  double now = 100.0;
  Keyboard keyboard;
  keyboard.setClock([&now] { return now; });
  keyboard.pushAltChord('e');
  now += 0.2;
  EXPECT_TRUE(keyboard.altHeld());
  // After 0.2 seconds Alt is still held, so clearing the flag makes the letter plain 'e'. The
  // later passing of the hold time must not turn it into Alt+E.
  keyboard.clearAltFlag();
  now += 1.0;
  EXPECT_EQ(keyboard.readKey(), Key::character('e'));
  EXPECT_EQ(keyboard.readKey(), Key());
}

TEST(KeyboardAltChord, AClockThatWentBackAtMidnightLetsGo) {
  double now = 86399.9;
  Keyboard keyboard;
  keyboard.setClock([&now] { return now; });
  keyboard.pushAltChord('f');
  // Seconds since midnight start again at 0, so the elapsed time comes out as about -86400. Taking
  // that as "not yet due" would hold Alt for nearly a day.
  now = 0.05;
  EXPECT_FALSE(keyboard.altHeld());
  EXPECT_EQ(keyboard.readKey(), Key::extended(33));  // Alt+F
}

TEST(KeyboardAltChord, TheReleaseDueTimeIsToldWithoutLettingGo) {
  Keyboard unclocked;
  unclocked.pushAltChord('e');
  EXPECT_EQ(unclocked.altReleaseDue(), std::nullopt) << "without a clock Alt stays held";

  double now = 100.0;
  Keyboard keyboard;
  keyboard.setClock([&now] { return now; });
  EXPECT_EQ(keyboard.altReleaseDue(), std::nullopt) << "nothing held";
  keyboard.requestMenuBar();
  now += 0.1;
  // The due time counts from the press, not from the question, so asking 0.1 seconds later gives
  // the same answer.
  EXPECT_EQ(keyboard.altReleaseDue(), 100.0 + Keyboard::kAltHoldSeconds);
  now += 1.0;
  EXPECT_EQ(keyboard.altReleaseDue(), 100.0 + Keyboard::kAltHoldSeconds) << "asking lets nothing go";
  // The read is what releases the overdue key; after it nothing is held, and no due time is left.
  EXPECT_EQ(keyboard.readKey(), Key::extended(key::kF10));
  EXPECT_EQ(keyboard.altReleaseDue(), std::nullopt);
}

TEST(KeyboardAltChord, AltScanCodesFollowThePcKeyboard) {
  // The codes run along the keyboard's rows, not the alphabet: Q starts one at 16, A the next at
  // 30 and Z the last at 44, so M, the seventh key there, is 50. Digits continue from '1' at 120,
  // which puts '9' at 128 and '0' after it.
  EXPECT_EQ(key::altScanCode('q'), 16);
  EXPECT_EQ(key::altScanCode('a'), 30);
  EXPECT_EQ(key::altScanCode('z'), 44);
  EXPECT_EQ(key::altScanCode('m'), 50);
  EXPECT_EQ(key::altScanCode('9'), 128);
  EXPECT_EQ(key::altScanCode('0'), 129);
  EXPECT_EQ(key::altScanCode('='), 131);
  EXPECT_EQ(key::altScanCode(' '), std::nullopt);
}

}  // namespace
}  // namespace platform
