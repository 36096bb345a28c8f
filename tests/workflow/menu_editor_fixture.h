// The menu editor on the workflow fixture's headless PC, with a home
// directory that holds an assembler and a converter in C:\BIN\ and the
// sources in C:\WORK\: two profiles (HC11 selected, M6800 at 3) and two
// utilities of the selected profile. Scenarios are scripted keys; `look`
// runs a check at the moment the editor next waits for a key.
#pragma once

#include <functional>
#include <string>

#include "platform/keyboard.h"
#include "program/table_numbers.h"
#include "tests/workflow/workflow_fixture.h"
#include "workflow/menu_editor.h"

namespace workflow::testing {

class MenuEditorFixture : public WorkflowFixture {
 protected:
  MenuEditorFixture() {
    c.file("BIN/XASM.EXE");
    c.file("BIN/CONV.EXE");
    c.directory("WORK");
    setProfile(1, {"HC11", "C:\\BIN\\", "XASM.EXE", "C:\\WORK\\", "L NOL", "", "", "", "", "ABCDEFG",
                   " .S19.LST.S19PROG.ASM    S" + std::string(11, ' ')});
    setProfile(3, {"M6800", "C:\\BIN\\", "XASM.EXE", "", "", "", "", "", "-p %L", "ABCDEFG", ""});
    setUtility(1, {"S19 TO BUFFALO", "C:\\WORK\\", "C:\\BIN\\", "CONV", "EXE", "%S.S19 -v %W"});
    setUtility(4, {"LIST DIR", "", "", "DIR", "", "%LM"});
    strings.field(program::entry::kSource, 1) = "C:\\WORK\\";
    strings.field(program::entry::kSource, 2) = "PROG.ASM";
    tk.workBackground = 1;
  }

  void setProfile(int n, std::initializer_list<std::string> fields) { setEntry(18 + n, fields); }
  void setUtility(int k, std::initializer_list<std::string> fields) { setEntry(k, fields); }
  void setEntry(int entry, std::initializer_list<std::string> fields) {
    int f = 1;
    for (const std::string& field : fields) strings.field(entry, f++) = field;
  }

  void key(std::uint8_t scan) { pc.extended(scan); }
  void look(std::function<void()> check) {
    pc.step([check = std::move(check)](platform::HeadlessPc&) { check(); });
  }
  // With the mouse on, every poll of it may take a step of the script, so
  // a click waits for the screen it is meant for: the step comes again
  // until row r shows the text, then acts. Nothing else may follow it in
  // the script; the action adds what comes next.
  void whenShown(int r, std::string text, std::function<void()> action) {
    pc.step([this, r, text = std::move(text), action = std::move(action)](platform::HeadlessPc&) mutable {
      if (shows(r, text)) {
        action();
      } else {
        whenShown(r, std::move(text), std::move(action));
      }
    });
  }

  // Screen row r holds the text.
  bool shows(int r, std::string_view text) { return pc.video().rowText(r).find(text) != std::string::npos; }
};

}  // namespace workflow::testing
