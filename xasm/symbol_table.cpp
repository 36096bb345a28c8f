/*
 * Keeps symbols in one sequence, their names end to end in one string, and a hash table of slots
 * that hold each symbol's index and hash. find and define both go through slotOf; define adds
 * unknown names and, on pass 2, checks known ones against the stored value. The lines that use a
 * symbol form a chain through the shared references_, linked by index.
 */
#include "xasm/symbol_table.h"

#include <algorithm>

#include "char_classes.h"
#include "messages.h"

namespace xasm {

// FNV-1a: labels are short, and every character counts.
std::uint32_t SymbolTable::hashOf(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash;
}

// The first slot to probe: the hash's high bits after a multiplication, so
// names that differ only in their last character spread over the table.
std::size_t SymbolTable::homeSlot(std::uint32_t hash) const {
  // Masking works as a remainder only because the number of slots is a power of two, which
  // doubling in grow preserves.
  return static_cast<std::size_t>((static_cast<std::uint64_t>(hash) * 0x9E3779B97F4A7C15ULL) >> 32) &
         (slots_.size() - 1);
}

// Gives the slot of the name or the empty slot where it belongs. The loop ends only because at
// least one slot is empty.
std::size_t SymbolTable::slotOf(std::string_view name, std::uint32_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = homeSlot(hash);; i = (i + 1) & mask) {
    const Slot& slot = slots_[i];
    if (slot.symbol == noSymbol) return i;
    // Comparing hashes first avoids most string comparisons.
    if (slot.hash == hash && this->name(symbols_[slot.symbol]) == name) return i;
  }
}

void SymbolTable::grow() {
  std::vector<Slot> old(slots_.size() * 2);
  old.swap(slots_);
  const std::size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (slot.symbol == noSymbol) continue;
    // The stored hash is enough here: names are already distinct, so only an empty slot is sought.
    std::size_t i = homeSlot(slot.hash);
    while (slots_[i].symbol != noSymbol) i = (i + 1) & mask;
    slots_[i] = slot;
  }
}

Symbol* SymbolTable::find(std::string_view name) {
  const Slot& slot = slots_[slotOf(name, hashOf(name))];
  return slot.symbol == noSymbol ? nullptr : &symbols_[slot.symbol];
}

void SymbolTable::addReference(Symbol& symbol, std::uint32_t line) {
  const auto entry = static_cast<std::uint32_t>(references_.size());
  references_.push_back({line, endOfChain});
  if (symbol.firstReference == endOfChain)
    symbol.firstReference = entry;
  else
    references_[symbol.lastReference].next = entry;
  // Keeping the last entry makes appending constant in time and leaves the chain in the order of
  // the calls.
  symbol.lastReference = entry;
}

std::vector<std::uint32_t> SymbolTable::references(const Symbol& symbol) const {
  std::vector<std::uint32_t> lines;
  for (std::uint32_t i = symbol.firstReference; i != endOfChain; i = references_[i].next)
    lines.push_back(references_[i].line);
  return lines;
}

bool SymbolTable::define(std::string_view name, std::int16_t value, const AssemblyState& state,
                         Diagnostics& diagnostics) {
  if (name.empty() || !isSymbolStart(name.front())) {
    diagnostics.error(msg::illegalSymbol);
    return false;
  }
  const std::uint32_t hash = hashOf(name);
  std::size_t at = slotOf(name, hash);
  if (slots_[at].symbol != noSymbol) {
    const Symbol* existing = &symbols_[slots_[at].symbol];
    if (state.pass == 1) {
      diagnostics.error(msg::symbolRedefined);
      return false;
    }
    if (existing->value != value) {
      diagnostics.error(msg::phasingError);
      return false;
    }
    // A matching definition on pass 2 adds no reference, as its line was recorded when the symbol
    // was created.
    return true;
  }
  // At most half full, so probes stay short.
  if (2 * (symbols_.size() + 1) > slots_.size()) {
    // With 8 slots the fifth symbol triggers this, as 2 * 5 > 8. The slot found before is then
    // void and must be looked up again.
    grow();
    at = slotOf(name, hash);
  }
  slots_[at] = {hash, static_cast<std::uint32_t>(symbols_.size())};
  Symbol& symbol = symbols_.emplace_back();
  symbol.value = value;
  // Taken before the name is appended, so it is where the name begins.
  symbol.nameOffset = static_cast<std::uint32_t>(names_.size());
  symbol.nameLength = static_cast<std::uint32_t>(name.size());
  names_ += name;
  addReference(symbol, state.globalLine);
  return true;
}

std::vector<const Symbol*> SymbolTable::sorted() const {
  std::vector<const Symbol*> entries;
  entries.reserve(symbols_.size());
  for (const Symbol& symbol : symbols_) entries.push_back(&symbol);
  // Sorts pointers, so the symbols keep the indexes that the slots refer to.
  std::sort(entries.begin(), entries.end(),
            [this](const Symbol* a, const Symbol* b) { return name(*a) < name(*b); });
  return entries;
}

}  // namespace xasm
