#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "golden_screen.h"
#include "menu_bench.h"
#include "platform/keyboard.h"
#include "ui/dialogs.h"

namespace ui::test {
namespace {

namespace key = platform::key;

constexpr int kRow = 4, kCol = 44;
constexpr int kFill = 176;  // ░
constexpr int kEditAttr = 0x1F, kDoneAttr = 0x70;
constexpr int kInsertCursor = 7, kOverwriteCursor = 1;

struct Edit {
  std::string result;
  std::string exitKey;
};

Edit run(MenuBench& b, std::string_view cls, int maxLen, int startInsert, std::string_view initial) {
  FieldEdit edit = GETFIELD(b.tk,
                            {.row = kRow,
                             .col = kCol,
                             .maxLen = maxLen,
                             .inputClass = cls,
                             .fillChar = kFill,
                             .editAttr = kEditAttr,
                             .doneAttr = kDoneAttr,
                             .startInInsert = startInsert >= 1,
                             .insertCursor = kInsertCursor,
                             .overwriteCursor = kOverwriteCursor,
                             .mouseFlag = b.mouseFlag},
                            initial);
  return {std::move(edit.text), std::move(edit.exitKey)};
}

struct Case {
  const char* name;
  const char* cls;
  int maxLen;
  int startInsert;
  const char* initial;
  std::function<void(MenuBench&)> script;
  const char* result;
};

std::function<void(MenuBench&)> typed(const char* keys) {
  return [keys](MenuBench& b) { b.key(keys); };
}

TEST(Getfield, ClassesAndEditing) {
  const Case cases[] = {
      // classes
      {"I takes digits only", "I", 12, 0, "", typed("1a2 -3\r"), "123"},
      {"W: a minus only in the first column", "W", 12, 0, "", typed("-1-2\r"), "-12"},
      {"w: nothing before a leading minus", "w", 12, 1, "-5",
       [](MenuBench& b) {
         b.scan(key::kHome);
         b.key("7\r");
       },
       "-5"},
      {"A: letters in upper case, digits, minus, blank", "A", 12, 0, "", typed("ab-1 z!.\r"), "AB-1 Z"},
      {"a: the same, as typed", "a", 12, 0, "", typed("ab-1 z!.\r"), "ab-1 z"},
      {"B: letters only", "B", 12, 0, "", typed("aB1-c\r"), "aBc"},
      {"YN: Y and N in either case", "YN", 12, 0, "", typed("yxNq\r"), "yN"},
      {"F: digits, point and a leading minus", "F", 12, 0, "", typed("-1.5-e\r"), "-1.5"},
      {"X: anything, letters in upper case", "X", 12, 0, "", typed("a.b\\1\r"), "A.B\\1"},
      {"x: anything as typed", "x", 12, 0, "", typed("a.B\\1\r"), "a.B\\1"},
      {"an empty class is x", "", 12, 0, "", typed("aB\r"), "aB"},
      {"control characters are refused", "x", 12, 0, "", typed("a\x01\nb\r"), "ab"},
      // overwrite and insert
      {"overwrite on the B of ABC", "X", 12, 0, "ABC",
       [](MenuBench& b) {
         b.scan(key::kRight);
         b.key("x\r");
       },
       "AXC"},
      {"insert on the B of ABC", "X", 12, 1, "ABC",
       [](MenuBench& b) {
         b.scan(key::kHome);
         b.scan(key::kRight);
         b.key("x\r");
       },
       "AXBC"},
      {"insert into a full field changes nothing", "X", 3, 1, "ABC",
       [](MenuBench& b) {
         b.scan(key::kHome);
         b.scan(key::kRight);
         b.key("x\r");
       },
       "ABC"},
      {"overwrite appends after the text", "x", 5, 0, "ab",
       [](MenuBench& b) {
         b.scan(key::kEnd);
         b.key("cdef\r");
       },
       "abcde"},
      {"overwrite stops at the field's length", "X", 3, 0, "", typed("abcd\r"), "ABC"},
      {"Ins switches to insert", "x", 12, 0, "bc",
       [](MenuBench& b) {
         b.scan(key::kIns);
         b.key("a\r");
       },
       "abc"},
      {"the initial text is cut to the field", "x", 4, 1, "abcdef", typed("\r"), "abcd"},
      // cursor keys, Backspace and Del
      {"Backspace removes the character before the cursor", "x", 12, 1, "abc", typed("\b\r"), "ab"},
      {"Backspace in the first column is ignored", "x", 12, 0, "abc", typed("\b\r"), "abc"},
      {"Del removes the character under the cursor", "x", 12, 0, "abc",
       [](MenuBench& b) {
         b.scan(key::kDel);
         b.key("\r");
       },
       "bc"},
      {"Del after the text does nothing", "x", 12, 1, "abc",
       [](MenuBench& b) {
         b.scan(key::kDel);
         b.key("\r");
       },
       "abc"},
      {"Left stops at the first column", "x", 12, 1, "ab",
       [](MenuBench& b) {
         for (int n = 0; n < 4; ++n) b.scan(key::kLeft);
         b.key("z\r");
       },
       "zab"},
      {"Right stops after the text", "x", 12, 0, "ab",
       [](MenuBench& b) {
         for (int n = 0; n < 4; ++n) b.scan(key::kRight);
         b.key("z\r");
       },
       "abz"},
      {"End on a full field stays on its last character", "x", 3, 0, "abc",
       [](MenuBench& b) {
         b.scan(key::kEnd);
         b.key("z\r");
       },
       "abz"},
      {"Home then overwrite", "x", 12, 1, "abc",
       [](MenuBench& b) {
         b.scan(key::kHome);
         b.scan(key::kIns);
         b.key("z\r");
       },
       "zbc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MenuBench b(false);
    c.script(b);
    Edit e;
    ASSERT_TRUE(completes([&] { e = run(b, c.cls, c.maxLen, c.startInsert, c.initial); })) << "still editing";
    EXPECT_EQ(e.result, c.result);
    EXPECT_EQ(e.exitKey, "\r");
  }
}

TEST(Getfield, ExitKeys) {
  struct Exit {
    const char* name;
    bool mouse;
    std::function<void(MenuBench&)> script;
    std::string exitKey;
  };
  const Exit exits[] = {
      {"Enter", false, typed("ab\r"), "\r"},
      {"Tab", false, typed("ab\t"), "\t"},
      {"Esc", false, typed("ab\x1B"), "\x1B"},
      {"Up", false,
       [](MenuBench& b) {
         b.key("ab");
         b.scan(key::kUp);
       },
       "H"},
      {"Down", false,
       [](MenuBench& b) {
         b.key("ab");
         b.scan(key::kDown);
       },
       "P"},
      {"PgUp", false,
       [](MenuBench& b) {
         b.key("ab");
         b.scan(key::kPgUp);
       },
       "I"},
      {"PgDn", false,
       [](MenuBench& b) {
         b.key("ab");
         b.scan(key::kPgDn);
       },
       "Q"},
      {"F1", false,
       [](MenuBench& b) {
         b.key("ab");
         b.scan(key::kF1);
       },
       ";"},
      {"Shift+Tab", false,
       [](MenuBench& b) {
         b.key("ab");
         b.scan(key::kShiftTab);
       },
       "\x0F"},
      {"a release at row 12, column 40", true,
       [](MenuBench& b) {
         b.key("ab");
         b.settle();
         b.click(12, 40);
       },
       "12:40"},
      {"a release on the field itself", true,
       [](MenuBench& b) {
         b.key("ab");
         b.settle();
         b.click(kRow, kCol + 1);
       },
       "4:45"},
      {"Alt held ends with no exit key, for the menu bar", false,
       [](MenuBench& b) {
         b.key("ab");
         b.pc.altChord('f');
       },
       ""},
      {"F10 likewise", false,
       [](MenuBench& b) {
         b.key("ab");
         b.pc.menuKey();
       },
       ""},
  };
  for (const Exit& x : exits) {
    SCOPED_TRACE(x.name);
    MenuBench b(x.mouse);
    b.settle();
    x.script(b);
    Edit e;
    ASSERT_TRUE(completes([&] { e = run(b, "x", 12, 1, ""); })) << "still editing";
    EXPECT_EQ(e.result, "ab") << "the text typed so far";
    EXPECT_EQ(e.exitKey, x.exitKey);
  }
}

TEST(Getfield, ShowsFillCharactersCursorAndTheDoneColours) {
  MenuBench b(false);
  platform::VideoMemory start, typedOne, switched;
  b.picture(start);
  b.key("q");
  b.picture(typedOne);
  b.scan(key::kIns);
  b.picture(switched);
  b.key("\r");
  // The caller left the cursor hidden, as the menus do: the field shows it.
  b.pc.video().setCursorVisible(false);
  b.pc.video().setCursorShape(platform::CursorShape::Underline);
  Edit e;
  ASSERT_TRUE(completes([&] { e = run(b, "x", 6, 0, "ab"); }));

  // An initial text shows blanks after it until the first change.
  EXPECT_EQ(cells(start, kRow, kCol, 6), "ab    ");
  EXPECT_EQ(start.at(kRow, kCol + 5).attr, kEditAttr);
  EXPECT_EQ(start.cursorCol(), kCol) << "overwrite mode starts in the first column";
  EXPECT_EQ(start.cursorShape(), platform::CursorShape::Block);
  EXPECT_TRUE(start.cursorVisible());

  EXPECT_EQ(cells(typedOne, kRow, kCol, 6), "qb\xB0\xB0\xB0\xB0");
  EXPECT_EQ(typedOne.cursorCol(), kCol + 1);
  EXPECT_TRUE(typedOne.cursorVisible());
  EXPECT_EQ(switched.cursorShape(), platform::CursorShape::Underline);
  EXPECT_TRUE(switched.cursorVisible());

  const platform::VideoMemory& done = b.pc.video();
  EXPECT_EQ(e.result, "qb");
  EXPECT_EQ(cells(done, kRow, kCol, 6), "qb    ");
  EXPECT_EQ(done.at(kRow, kCol).attr, kDoneAttr);
  EXPECT_EQ(done.at(kRow, kCol + 2).attr, kEditAttr);
  EXPECT_FALSE(done.cursorVisible());
}

TEST(Getfield, AnEmptyFieldShowsFillCharacters) {
  MenuBench b(false);
  platform::VideoMemory shown;
  b.picture(shown);
  b.key("\r");
  Edit e;
  ASSERT_TRUE(completes([&] { e = run(b, "X", 12, 1, ""); }));
  EXPECT_TRUE(matchesGoldenScreen(shown, "getfield_empty"));
  EXPECT_EQ(shown.cursorShape(), platform::CursorShape::Underline) << "insert mode";
  EXPECT_EQ(e.result, "");
}

}  // namespace
}  // namespace ui::test
