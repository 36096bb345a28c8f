/*
 * Runs two external assemblers through the shell and turns their S-record output into
 * address-to-byte maps that tests can compare. gnuAs and crasm follow the same path: write the
 * source to a scratch directory, run the tool, parse the object with imageOf, and delete the
 * directory before returning. An empty optional means the run failed, while an empty map means it
 * succeeded without placing any data.
 */
#include "peer_assemblers.h"

#include <sys/wait.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "test_support.h"

namespace xasm::test {

namespace fs = std::filesystem;

namespace {

bool runQuietly(const std::string& command) {
  const int raw = std::system((command + " > /dev/null 2>&1").c_str());
  // std::system returns a wait status, so the exit code has to be extracted; a command killed by a
  // signal counts as failed.
  return WIFEXITED(raw) && WEXITSTATUS(raw) == 0;
}

unsigned hexByte(const std::string& text, std::size_t at) {
  return static_cast<unsigned>(std::stoul(text.substr(at, 2), nullptr, 16));
}

}  // namespace

Image imageOf(const std::string& srecords) {
  Image image;
  std::istringstream in(srecords);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Only S1 to S3 carry data, so header, count and end records such as S0, S5 and S9 are passed
    // over.
    if (line.size() < 4 || line[0] != 'S' || line[1] < '1' || line[1] > '3') continue;
    // The record type gives the address width: S1 has 2 bytes, S2 has 3 and S3 has 4.
    const std::size_t addressBytes = static_cast<std::size_t>(line[1] - '0') + 1;
    const std::size_t count = hexByte(line, 2);
    std::uint32_t address = 0;
    for (std::size_t i = 0; i < addressBytes; ++i) address = address << 8 | hexByte(line, 4 + 2 * i);
    // The count covers address, data and checksum: an S1 record with count 05 holds 5 - 2 - 1 = 2
    // data bytes.
    const std::size_t dataBytes = count - addressBytes - 1;
    for (std::size_t i = 0; i < dataBytes; ++i) {
      image[address + static_cast<std::uint32_t>(i)] =
          static_cast<std::uint8_t>(hexByte(line, 4 + 2 * (addressBytes + i)));
    }
  }
  return image;
}

bool haveGnuAs() { return fs::exists(M68HC11_AS) && fs::exists(M68HC11_OBJCOPY); }
bool haveCrasm() { return fs::exists(CRASM); }

std::optional<Image> gnuAs(const std::string& source) {
  const fs::path dir = makeScratchDir("gnu_as");
  writeFile(dir / "t.s", source);
  // The quote opened here is closed after each file name below, so a path with spaces stays one
  // shell word.
  const std::string d = "'" + dir.string() + "/";
  const bool ok = runQuietly(std::string(M68HC11_AS) + " -o " + d + "t.o' " + d + "t.s'") &&
                  runQuietly(std::string(M68HC11_OBJCOPY) + " -O srec " + d + "t.o' " + d +
                             "t.srec'");
  std::optional<Image> image;
  if (ok) image = imageOf(readFile(dir / "t.srec"));
  fs::remove_all(dir);
  return image;
}

std::optional<Image> crasm(const std::string& source, const std::string& cpu) {
  const fs::path dir = makeScratchDir("crasm");
  writeFile(dir / "t.asm", (cpu.empty() ? std::string() : " cpu " + cpu + "\n") + source);
  const std::string d = "'" + dir.string() + "/";
  // crasm ends with status 0 even after errors; it then writes no object.
  const std::string command =
      std::string(CRASM) + " -o " + d + "t.srec' " + d + "t.asm' > " + d + "t.lst' 2>&1";
  const bool ok = std::system(command.c_str()) == 0 && fs::exists(dir / "t.srec");
  std::optional<Image> image;
  if (ok) {
    image = imageOf(readFile(dir / "t.srec"));
  } else {
    // The listing holds the error text and must be read before remove_all deletes it.
    std::istringstream listing(readFile(dir / "t.lst"));
    for (std::string line; std::getline(listing, line);) {
      if (line.find("ERROR") != std::string::npos) std::fprintf(stderr, "crasm: %s\n", line.c_str());
    }
  }
  fs::remove_all(dir);
  return image;
}

std::string bytesAt(const Image& image, std::uint32_t address, std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) {
    const auto it = image.find(address + static_cast<std::uint32_t>(i));
    char hex[4];
    std::snprintf(hex, sizeof hex, "%02X", it == image.end() ? 0u : unsigned{it->second});
    if (!text.empty()) text += ' ';
    // An address without a byte shows as "--", distinct from a stored zero: 86 at 0 and 41 at 2
    // give "86 -- 41" for a count of 3.
    text += it == image.end() ? std::string("--") : std::string(hex);
  }
  return text;
}

std::string gnuHex(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == '$')
      out += "0x";
    else
      out += c;
  }
  return out;
}

}  // namespace xasm::test
