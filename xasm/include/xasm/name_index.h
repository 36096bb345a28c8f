// A constant-time lookup from a short name (a mnemonic or a directive, at
// most eight characters) to a number: the name's characters are packed into
// one 64-bit key, hashed once and probed in a small open-addressing table,
// so a lookup costs the same for any name and never walks a sorted list.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace xasm {

class NameIndex {
 public:
  static constexpr int notFound = -1;

  // Answers false when `name` is too long or already present.
  bool add(std::string_view name, int value);
  int find(std::string_view name) const;

 private:
  struct Slot {
    std::uint64_t key = 0;  // 0: empty (no name packs to 0)
    int value = notFound;
  };
  static constexpr std::size_t maxNameLength = 8;

  static std::uint64_t pack(std::string_view name);
  std::size_t slotOf(std::uint64_t key) const;
  void grow();

  std::vector<Slot> slots_ = std::vector<Slot>(64);
  std::size_t used_ = 0;
};

}  // namespace xasm
