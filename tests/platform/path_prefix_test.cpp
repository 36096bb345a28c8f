#include "platform/path_prefix.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace platform {
namespace {

TEST(PathPrefix, PutsTheDirectoryFirstOnceAndGivesThePathBack) {
  const struct {
    const char* path;
    const char* expected;
  } cases[] = {
      {"/usr/bin:/bin", "/h/BIN:/usr/bin:/bin"},
      {"", "/h/BIN"},
      {"/h/BIN:/usr/bin", "/h/BIN:/usr/bin"},  // already first: as it is
      {"/h/BIN", "/h/BIN"},
      {"/h/BINX:/bin", "/h/BIN:/h/BINX:/bin"},
      {"/usr/bin:/h/BIN", "/h/BIN:/usr/bin:/h/BIN"},
  };
  for (const auto& c : cases) EXPECT_EQ(PathPrefix::prefixed("/h/BIN", c.path), c.expected) << c.path;

  const char* was = std::getenv("PATH");
  const std::optional<std::string> saved = was ? std::optional<std::string>(was) : std::nullopt;
  for (const std::optional<std::string>& before : {std::optional<std::string>("/usr/bin"),
                                                   std::optional<std::string>()}) {
    if (before)
      setenv("PATH", before->c_str(), 1);
    else
      unsetenv("PATH");
    {
      const PathPrefix prefix("/h/BIN");
      ASSERT_NE(std::getenv("PATH"), nullptr);
      EXPECT_EQ(std::string(std::getenv("PATH")), before ? "/h/BIN:/usr/bin" : "/h/BIN");
    }
    const char* after = std::getenv("PATH");
    EXPECT_EQ(after ? std::optional<std::string>(after) : std::nullopt, before);
  }
  {
    const PathPrefix none("");
    EXPECT_EQ(std::getenv("PATH"), nullptr) << "no directory, no change";
  }
  if (saved) setenv("PATH", saved->c_str(), 1);
}

}  // namespace
}  // namespace platform
