#include "files/tree_reader.h"

#include <cctype>
#include <chrono>
#include <cstdio>

#include "files/tree_cache.h"
#include "files/tree_record.h"
#include "platform/dos/directory_handle.h"
#include "platform/dos/dos_path.h"
#include "sort_texts.h"
#include "ui/dialogs.h"
#include "ui/primitives.h"

namespace files {

namespace {

constexpr int kCounterColumn = 63;
constexpr int kCounterAttr = 0x4F;
constexpr std::size_t kScanNameCells = 12;

std::string upperDrive(std::string_view drive) {
  std::string text(drive.substr(0, 2));
  if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text;
}

// A name the record can hold whole and the rebuilt path finds again.
bool showable(const std::string& name, int level) {
  return !name.empty() && name.front() != ' ' && name.back() != ' ' && name.find('\\') == std::string::npos &&
         static_cast<int>(name.size()) <= longestNameAt(level) && platform::dos::isValidNameComponent(name);
}

// List directories, one instance per reading: the record writer and the
// counter live across the recursion. The counter is drawn at most once a
// frame (and once at the end), not once a directory: on a large tree the
// drawing and its look at the keyboard would cost more than the reading.
class TreeLister {
 public:
  TreeLister(ui::Toolkit& tk, bool unsorted, std::vector<std::string>& records)
      : tk_(tk), unsorted_(unsorted), records_(records) {}

  void list(int level, const platform::dos::DirectoryHandle& directory) {
    if (level >= kDeepestLevel) return;
    std::vector<std::string> names;
    for (platform::dos::Subdirectory& sub : directory.subdirectories()) {
      if (!showable(sub.name, level)) continue;
      names.push_back(std::move(sub.name));
    }
    if (names.empty()) return;
    if (!unsorted_) {
      for (std::string& name : names) {
        if (name.size() < kScanNameCells) name.resize(kScanNameCells, ' ');
      }
      sortTexts(names, 0, static_cast<int>(names.size()) - 1);
      for (std::string& name : names) name.erase(name.find_last_not_of(' ') + 1);
    }
    for (std::size_t k = 0; k < names.size(); ++k) {
      records_.push_back(writer_.record(level, k + 1 == names.size(), names[k]));
      showCount(false);
      // A linked directory is listed but not entered: child() refuses to
      // follow a link, so a link to an ancestor cannot loop.
      if (auto child = directory.child(names[k])) list(level + 1, *child);
    }
  }

  // The count as it stood after the last directory written.
  void finish() {
    if (records_.size() > 1) showCount(true);
  }

 private:
  using Clock = std::chrono::steady_clock;
  static constexpr Clock::duration kFrame = std::chrono::milliseconds(16);

  void showCount(bool last) {
    const Clock::time_point now = Clock::now();
    if (!last && now - shown_ < kFrame) return;
    shown_ = now;
    char text[32];
    std::snprintf(text, sizeof text, " No. Dir's: %04d ", static_cast<int>(records_.size()) - 1);
    ui::FastPrint(tk_, text, tk_.rows(), kCounterColumn, kCounterAttr);
    tk_.pc.pollInput();  // lets the display show the counter while the reading goes on
  }

  ui::Toolkit& tk_;
  bool unsorted_;
  std::vector<std::string>& records_;
  TreeRecordWriter writer_;
  Clock::time_point shown_{};
};

void status(ui::Toolkit& tk, const std::string& message) {
  if (tk.statusLine) tk.statusLine(message, ui::StatusMode::HintAlways);
}

}  // namespace

TreeReading listTree(ui::Toolkit& tk, FileContext& context, std::string_view drive, bool unsorted) {
  TreeReading reading;
  const std::string root = upperDrive(drive) + "\\";
  reading.records.push_back(rootRecord(root));
  auto directory = platform::dos::DirectoryHandle::open(context.drives, root);
  if (!directory) {
    context.errors.trap(directory.error(), upperDrive(drive));
    return reading;
  }
  TreeLister lister(tk, unsorted, reading.records);
  lister.list(1, *directory);
  lister.finish();
  return reading;
}

std::vector<std::string> capacityMessage(std::string_view drive, int count) {
  return {"Not all of the selected drive \"" + std::string(drive) + "\" was read.",
          "To view the entire tree, run KORVIDANE",
          "with the \"/D " + std::to_string(count) + "\" command line option."};
}

std::optional<std::vector<std::string>> readTree(ui::Toolkit& tk, FileContext& context, TreeTable& table,
                                                 std::string_view drive) {
  const std::string name = upperDrive(drive);
  if (name.empty()) return std::nullopt;
  if (!table.force && treeCacheValid(context, name.front())) return std::nullopt;
  ui::SaveBottomLines(tk);
  status(tk, "Reading Directory Tree of Drive " + name);
  TreeReading reading = listTree(tk, context, name, table.unsorted);
  const int count = static_cast<int>(reading.records.size());
  const int stored = std::min(count, table.capacity);
  const bool written = writeTreeCache(context, name.front(), encodeTreeCache(stored, reading.records));
  if (written && count > table.capacity) {
    ui::MouseShow(tk, tk.mouseFlag);
    ui::tellError(tk, capacityMessage(name, count));
    ui::MouseHide(tk, tk.mouseFlag);
  }
  ui::RestoreSaved(tk);
  if (written) return std::nullopt;
  return std::move(reading.records);
}

void getTree(ui::Toolkit& tk, FileContext& context, TreeTable& table, std::string_view drive) {
  ui::MouseHide(tk, tk.mouseFlag);
  std::optional<std::vector<std::string>> uncached = readTree(tk, context, table, drive);
  ui::MouseShow(tk, tk.mouseFlag);
  if (uncached)
    loadTreeRecords(context, table, std::move(*uncached));
  else
    loadTree(context, table, drive);
}

bool loadTreeAtStartUp(ui::Toolkit& tk, FileContext& context, TreeTable& table) {
  table.treeDrive = std::string(1, context.drives.defaultDrive()) + ":";
  if (treeCacheValid(context, table.treeDrive.front())) {
    loadTree(context, table, table.treeDrive);
    return false;
  }
  table.force = true;
  getTree(tk, context, table, table.treeDrive);
  table.force = false;
  return true;
}

}  // namespace files
