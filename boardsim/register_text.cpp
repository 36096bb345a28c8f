#include "register_text.h"

#include <array>

#include "monitor_text.h"

namespace boardsim {

namespace {

using R = cpu::Registers;

constexpr std::array kFields{
    RegisterField{'P', true, [](const R& r) -> std::uint16_t { return r.pc; },
                  [](R& r, std::uint16_t v) { r.pc = v; }},
    RegisterField{'Y', true, [](const R& r) -> std::uint16_t { return r.y; },
                  [](R& r, std::uint16_t v) { r.y = v; }},
    RegisterField{'X', true, [](const R& r) -> std::uint16_t { return r.x; },
                  [](R& r, std::uint16_t v) { r.x = v; }},
    RegisterField{'A', false, [](const R& r) -> std::uint16_t { return r.a; },
                  [](R& r, std::uint16_t v) { r.a = static_cast<std::uint8_t>(v); }},
    RegisterField{'B', false, [](const R& r) -> std::uint16_t { return r.b; },
                  [](R& r, std::uint16_t v) { r.b = static_cast<std::uint8_t>(v); }},
    RegisterField{'C', false, [](const R& r) -> std::uint16_t { return r.ccr; },
                  [](R& r, std::uint16_t v) { r.ccr = static_cast<std::uint8_t>(v); }},
    RegisterField{'S', true, [](const R& r) -> std::uint16_t { return r.sp; },
                  [](R& r, std::uint16_t v) { r.sp = v; }},
};

}  // namespace

std::span<const RegisterField> registerFields() { return kFields; }

std::string fieldText(const RegisterField& field, const cpu::Registers& registers) {
  return std::string{field.name, '-'} + hexText(field.get(registers), field.wide ? 4 : 2);
}

std::string registerLine(const cpu::Registers& registers, bool withY) {
  std::string line;
  for (const RegisterField& field : kFields) {
    if (field.name == 'Y' && !withY) continue;
    if (!line.empty()) line += ' ';
    line += fieldText(field, registers);
  }
  return line;
}

}  // namespace boardsim
