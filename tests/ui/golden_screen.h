// Golden screens for toolkit tests.
//
// A golden screen is a text file in tests/ui/golden/: the screen's
// characters (VideoMemory::text(), one line per row, code page 437 shown as
// UTF-8), a line "--- attributes ---", then VideoMemory::attributeMap() (a
// legend such as "a=07 b=1F", then one letter per cell). Trailing blanks of
// every line are ignored, so the files need none.
//
//   EXPECT_TRUE(matchesGoldenScreen(pc.video(), "box_frames"));
//
// compares with golden/box_frames.txt and, on a difference, prints the rows
// that differ, expected above actual. To write or rewrite the files from
// what the program draws, run the tests with KORV_UPDATE_GOLDEN=1 and read
// the new files (git diff) before keeping them.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/video_memory.h"

// The screen in the golden-file form.
std::string goldenScreenText(const platform::VideoMemory& video);

testing::AssertionResult matchesGoldenScreen(const platform::VideoMemory& video, const std::string& name);
