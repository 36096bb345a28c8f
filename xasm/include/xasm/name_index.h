// A constant-time lookup from a short name (a mnemonic or a directive, at
// most eight characters) to its entry in a table: the name's characters are
// packed into one 64-bit key, hashed once and probed in a small
// open-addressing table, so a lookup costs the same for any name and never
// walks a sorted list.
//
// The index is built at compile time from the table it serves and holds no
// copy of it, only where each entry sits. A table that cannot be indexed (a
// name empty, longer than eight characters, holding a NUL or an upper-case
// letter, or given twice) fails the build rather than losing an entry.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace xasm {

// Any table whose entries have a `name`, indexed by its position.
template <typename Entry, std::size_t Count>
class NameIndex {
 public:
  static constexpr std::size_t maxNameLength = 8;

  // `entries` must outlive the index: a table in static storage.
  consteval explicit NameIndex(const std::array<Entry, Count>& entries) : entries_(&entries) {
    for (std::size_t i = 0; i < Count; ++i) add(entries[i].name, i);
  }

  // The entry named exactly `name`; nullptr when no entry is, or when
  // `name` could not be one (empty, too long). Case counts: the names are
  // lower case and callers fold theirs, as the scanner does.
  constexpr const Entry* find(std::string_view name) const {
    const std::uint64_t key = pack(name);
    if (key == 0) return nullptr;
    const Slot& slot = slots_[slotOf(key)];
    return slot.key == 0 ? nullptr : &(*entries_)[slot.position];
  }

 private:
  // A power of two, so a mask wraps the probe, with at most half the slots
  // used, so probes stay short and an unknown name soon meets an empty one.
  static constexpr std::size_t capacity = [] {
    std::size_t slots = 1;
    while (slots < 2 * Count) slots *= 2;
    return slots;
  }();
  static_assert(capacity <= std::size_t{1} << 24, "the hash gives 24 bits of slot number");

  struct Slot {
    std::uint64_t key = 0;  // 0: empty (no name packs to 0)
    std::size_t position = 0;
  };

  // 0 for what cannot be a name. A NUL would pack like the name without
  // it, so it is refused rather than found as another name.
  static constexpr std::uint64_t pack(std::string_view name) {
    if (name.empty() || name.size() > maxNameLength) return 0;
    std::uint64_t key = 0;
    for (const char c : name) {
      if (c == '\0') return 0;
      key = key << 8 | static_cast<unsigned char>(c);
    }
    return key;
  }

  // The slot holding `key`, or the empty slot where it would go.
  constexpr std::size_t slotOf(std::uint64_t key) const {
    constexpr std::size_t mask = capacity - 1;
    std::size_t i = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> 40) & mask;
    while (slots_[i].key != 0 && slots_[i].key != key) i = (i + 1) & mask;
    return i;
  }

  // Each refusal is a throw, which ends the constant evaluation: the
  // compiler reports the line below that names the fault.
  consteval void add(std::string_view name, std::size_t position) {
    for (const char c : name) {
      if (c >= 'A' && c <= 'Z') throw "a name in the table has an upper-case letter: no lookup could find it";
    }
    const std::uint64_t key = pack(name);
    if (key == 0) throw "a name in the table is empty, longer than eight characters or holds a NUL";
    Slot& slot = slots_[slotOf(key)];
    if (slot.key == key) throw "a name comes twice in the table: the second entry could never be found";
    slot = {key, position};
  }

  const std::array<Entry, Count>* entries_;
  std::array<Slot, capacity> slots_{};
};

}  // namespace xasm
