// The name index: found names, names refused at lookup, and tables refused
// at build time (a table the index cannot hold must not lose an entry).
#include "xasm/name_index.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <type_traits>

namespace xasm {
namespace {

struct Entry {
  std::string_view name;
};

// Whether an index of `Table` is a constant expression, that is, builds.
template <const auto& Table>
concept indexable = requires {
  typename std::bool_constant<(NameIndex{Table}.find("") == nullptr)>;
};

constexpr std::array<Entry, 4> names = {{{"a"}, {"nop"}, {"abcdefgh"}, {"ab"}}};
constexpr std::array<Entry, 2> duplicate = {{{"nop"}, {"nop"}}};
constexpr std::array<Entry, 1> tooLong = {{{"abcdefghi"}}};
constexpr std::array<Entry, 1> empty = {{{""}}};
constexpr std::array<Entry, 1> upperCase = {{{"Nop"}}};
constexpr std::array<Entry, 1> withNul = {{{std::string_view("\0nop", 4)}}};
constexpr std::array<Entry, 0> none = {};

static_assert(indexable<names> && indexable<none>);
static_assert(!indexable<duplicate> && !indexable<tooLong> && !indexable<empty> && !indexable<upperCase> &&
              !indexable<withNul>);

constexpr NameIndex index{names};

TEST(NameIndex, FindsEachNameAsItsOwnEntry) {
  for (const Entry& entry : names) EXPECT_EQ(index.find(entry.name), &entry) << entry.name;
}

TEST(NameIndex, RefusesEveryOtherName) {
  const std::string_view others[] = {
      "",
      "b",
      "no",
      "nopx",
      "abcdefg",
      "abcdefghi",  // too long, though its first eight characters are a name
      "NOP",
      "Nop",                         // the caller folds case
      std::string_view("\0nop", 4),  // a NUL must not pack like the name without it
      std::string_view("nop\0", 4),
  };
  for (const std::string_view name : others) EXPECT_EQ(index.find(name), nullptr) << name;
  EXPECT_EQ(NameIndex{none}.find("a"), nullptr);
}

}  // namespace
}  // namespace xasm
