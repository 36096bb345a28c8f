#include "files/tree_cache.h"

#include <algorithm>
#include <cctype>

#include "little_endian.h"
#include "files/tree_record.h"
#include "platform/dos/error_messages.h"
#include "platform/dos/file.h"

namespace files {

namespace {

using platform::dos::DosError;
using platform::dos::File;

constexpr std::size_t kRecord = kTreeRecordWidth;

int readCount(std::string_view bytes) { return bytes.size() < kTreeCacheHeader ? 0 : readInt16(bytes, 0); }

std::string countBytes(int count) {
  std::string bytes;
  appendInt16(bytes, count);
  return bytes;
}

// The cache only spares a walk of the disk: a home that refuses it (no
// right to read or write it there) costs that walk, not the session, so
// such an error is only recorded. A full or failing disk is still told.
bool checkCacheAccess(FileContext& context, platform::dos::Status status, std::string_view device) {
  if (status) return true;
  if (platform::dos::errorKind(platform::dos::number(status.error())) == platform::dos::ErrorKind::Fatal) {
    platform::dos::ErrorHandler::Quiet recordOnly(context.errors);
    context.errors.trap(status.error(), device);
  } else {
    context.errors.trap(status.error(), device);
  }
  return false;
}

std::string driveName(char letter) {
  return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(letter)))) + ":";
}

// What an error message names: the cache itself when it is what is wrong
// (a pipe or a device in its place), else its drive.
std::string troubleAt(DosError error, const std::string& path, const std::string& drive) {
  return error == DosError::DeviceUnavailable ? path : drive;
}

// Up to `limit` bytes from the start of the cache; nothing when it is missing.
bool readBytes(FileContext& context, char letter, std::size_t limit, std::string& bytes) {
  const std::string path = treeCachePath(context, letter);
  auto file = File::open(context.drives, path, File::Mode::Read);
  if (!file) {
    if (file.error() != DosError::FileNotFound)
      (void)checkCacheAccess(context, file.status(), troubleAt(file.error(), path, driveName(letter)));
    return false;
  }
  bytes.assign(limit, '\0');
  std::size_t filled = 0;
  while (filled < limit) {
    auto got = file->read(bytes.data() + filled, limit - filled);
    if (!checkCacheAccess(context, got.status(), driveName(letter))) break;
    if (*got == 0) break;
    filled += *got;
  }
  bytes.resize(filled);
  return true;
}

}  // namespace

std::string treeCachePath(const FileContext& context, char driveLetter) {
  return context.homeDirectory + "\\KORVIDA" +
         static_cast<char>(std::toupper(static_cast<unsigned char>(driveLetter))) + ".TRE";
}

TreeCacheImage parseTreeCache(std::string_view bytes, int limit) {
  TreeCacheImage image;
  image.storedCount = readCount(bytes);
  const std::size_t held = bytes.size() < kTreeCacheHeader ? 0 : (bytes.size() - kTreeCacheHeader) / kRecord;
  const std::size_t counted = static_cast<std::size_t>(std::max(image.storedCount, 0));
  // Only whole records are held: with a count of 5 and bytes for 3, `complete` is false and at
  // most 3 are taken.
  image.complete = image.storedCount > 0 && held >= counted;
  const std::size_t taken = std::min({counted, held, static_cast<std::size_t>(std::max(limit, 0))});
  image.records.reserve(taken);
  for (std::size_t k = 0; k < taken; ++k)
    image.records.emplace_back(bytes.substr(kTreeCacheHeader + k * kRecord, kRecord));
  return image;
}

// `count` may be below the number of records: for 350 records and a capacity of 300, readTree
// passes 300, so all are written but 300 are read back.
std::string encodeTreeCache(int count, const std::vector<std::string>& records) {
  std::string bytes = countBytes(count);
  bytes.reserve(kTreeCacheHeader + records.size() * kRecord);
  for (const std::string& record : records) bytes += fitRecord(record);
  return bytes;
}

TreeCacheImage readTreeCache(FileContext& context, char driveLetter, int limit) {
  std::string header;
  if (!readBytes(context, driveLetter, kTreeCacheHeader, header)) return {};
  const int count = readCount(header);
  const int wanted = std::min(std::max(count, 0), std::max(limit, 0));
  std::string bytes;
  // Reads all counted records even when `limit` is 0, because completeness is judged by length;
  // `wanted` restricts only the records built.
  readBytes(context, driveLetter, kTreeCacheHeader + static_cast<std::size_t>(std::max(count, 0)) * kRecord,
            bytes);
  return parseTreeCache(bytes, wanted);
}

bool treeCacheValid(FileContext& context, char driveLetter) {
  return readTreeCache(context, driveLetter, 0).complete;
}

void loadTree(FileContext& context, TreeTable& table, std::string_view drive) {
  const char letter = drive.empty() ? context.drives.defaultDrive() : drive.front();
  loadTreeRecords(context, table, readTreeCache(context, letter, table.capacity).records);
}

void loadTreeRecords(FileContext& context, TreeTable& table, std::vector<std::string> records) {
  if (records.size() > static_cast<std::size_t>(std::max(table.capacity, 0)))
    records.resize(static_cast<std::size_t>(std::max(table.capacity, 0)));
  table.entries.clear();
  for (int k = 0; k < context.driveCount; ++k)
    table.entries.push_back(std::string(9, ' ') + "[-" + static_cast<char>('A' + k) + "-]");
  table.driveCount = context.driveCount;
  table.directoryCount = static_cast<int>(records.size());
  std::move(records.begin(), records.end(), std::back_inserter(table.entries));
}

bool writeTreeCache(FileContext& context, char driveLetter, std::string_view bytes) {
  const std::string path = treeCachePath(context, driveLetter);
  auto file = File::open(context.drives, path, File::Mode::ReadWrite);
  if (!file && file.error() == DosError::FileNotFound)
    file = File::open(context.drives, path, File::Mode::Create);
  const std::string device =
      driveName(context.homeDirectory.empty() ? driveLetter : context.homeDirectory.front());
  if (!file) return checkCacheAccess(context, file.status(), troubleAt(file.error(), path, device));
  return checkCacheAccess(context, file->write(bytes), device) && checkCacheAccess(context, file->close(), device);
}

void invalidateTreeCaches(FileContext& context) {
  for (int k = 0; k < context.driveCount && k < 26; ++k) {
    const char letter = static_cast<char>('A' + k);
    auto file = File::open(context.drives, treeCachePath(context, letter), File::Mode::ReadWrite);
    if (!file) continue;  // no cache for this drive
    (void)checkCacheAccess(context, file->write(countBytes(0)), driveName(letter));
  }
}

}  // namespace files
