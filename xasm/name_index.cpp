/*
 * A hash index from short names to integers, with open addressing and linear probing. A name is
 * packed into one 64-bit key, so comparing names is one integer comparison; key 0 marks an empty
 * slot and also a name that cannot be packed.
 */
#include "xasm/name_index.h"

namespace xasm {

std::uint64_t NameIndex::pack(std::string_view name) {
  if (name.empty() || name.size() > maxNameLength) return 0;
  std::uint64_t key = 0;
  // The first character ends up highest: "ab" gives 0x6162.
  for (const char c : name) key = key << 8 | static_cast<unsigned char>(c);
  return key;
}

// The slot holding `key`, or the empty slot where it would go.
std::size_t NameIndex::slotOf(std::uint64_t key) const {
  const std::size_t mask = slots_.size() - 1;
  std::size_t i = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> 40) & mask;
  while (slots_[i].key != 0 && slots_[i].key != key) i = (i + 1) & mask;
  return i;
}

void NameIndex::grow() {
  std::vector<Slot> old(slots_.size() * 2);
  old.swap(slots_);
  for (const Slot& slot : old) {
    if (slot.key != 0) slots_[slotOf(slot.key)] = slot;
  }
}

bool NameIndex::add(std::string_view name, int value) {
  const std::uint64_t key = pack(name);
  if (key == 0) return false;
  // At most half full, so probes stay short.
  if (2 * (used_ + 1) > slots_.size()) grow();
  Slot& slot = slots_[slotOf(key)];
  if (slot.key == key) return false;
  slot = {key, value};
  ++used_;
  return true;
}

int NameIndex::find(std::string_view name) const {
  const std::uint64_t key = pack(name);
  if (key == 0) return notFound;
  // For an unknown name this is the value of an empty slot, which must therefore be notFound.
  return slots_[slotOf(key)].value;
}

}  // namespace xasm
