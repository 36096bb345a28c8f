// The communication parameters: from the COMM entry of the string table
// (port "COM1:".."COM4:", speed, parity letter, data bits, stop bits,
// handshake name) to the settings the serial driver opens the line with,
// and the check that keeps the port off a serial mouse's interrupt line.
#pragma once

#include "platform/serial/serial_port.h"
#include "program/table_numbers.h"
#include "program/tables.h"
#include "ui/toolkit.h"

namespace terminal {

// Derives the driver parameters from entry 49. A parity or handshake text
// that is none of the known ones keeps the value of `previous`.
platform::serial::LineSettings deriveLineSettings(const program::StringTable& strings,
                                                  const platform::serial::LineSettings& previous);

// 0 no conflict, 1 a serial mouse uses IRQ 4, 2 a serial mouse uses IRQ 3.
int mouseInterruptCheck(ui::Toolkit& tk);

}  // namespace terminal
