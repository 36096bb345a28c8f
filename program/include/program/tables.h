// The two program-wide tables that hold all persistent state: the settings
// table (200 signed 16-bit values, numbered 1 to 200) and the string table
// (50 entries of 11 text fields, numbered from 1). Entry and field numbers
// are the stored ones, so code reads as the file layout does.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace program {

class SettingsTable {
 public:
  static constexpr int kCount = 200;
  std::int16_t& operator[](int number) { return values_.at(static_cast<std::size_t>(number)); }
  std::int16_t operator[](int number) const { return values_.at(static_cast<std::size_t>(number)); }
  friend bool operator==(const SettingsTable&, const SettingsTable&) = default;

 private:
  std::array<std::int16_t, kCount + 1> values_{};  // index 0 unused
};

class StringTable {
 public:
  static constexpr int kEntries = 50;
  static constexpr int kFields = 11;
  std::string& field(int entry, int field) {
    return entries_.at(static_cast<std::size_t>(entry)).at(static_cast<std::size_t>(field));
  }
  const std::string& field(int entry, int field) const {
    return entries_.at(static_cast<std::size_t>(entry)).at(static_cast<std::size_t>(field));
  }
  friend bool operator==(const StringTable&, const StringTable&) = default;

 private:
  // No "{}" here: the strings construct empty anyway, and clang 14 crashes
  // compiling a value-initialiser of this nested array of strings.
  std::array<std::array<std::string, kFields + 1>, kEntries + 1> entries_;  // index 0 unused
};

}  // namespace program
