// DOS error numbers as values, and the result type of the DOS layer.
//
// Every operation of the layer returns its failure as one of these numbers
// instead of raising it: they are the numbers of the environment's message
// table, so the program-wide error handler (error_handler.h), the one place
// that shows errors to the user, can be handed them unchanged. A host errno
// is mapped once, here.
#pragma once

#include <cassert>
#include <optional>
#include <utility>

namespace platform::dos {

enum class DosError : int {
  None = 0,
  IllegalFunction = 5,     // an operation the object does not support
  Overflow = 6,            // a stored number too large for its 16 bits
  OutOfMemory = 7,
  TypeMismatch = 13,       // a stored number that is not a number
  NoMoreFiles = 18,        // find next: the search is over (not shown to users)
  DeviceFault = 25,
  InternalError = 51,
  BadFileNumber = 52,
  FileNotFound = 53,
  DeviceIo = 57,
  FileExists = 58,
  DiskFull = 61,
  BadFileName = 64,
  TooManyFiles = 67,
  DeviceUnavailable = 68,
  PermissionDenied = 70,
  DiskNotReady = 71,
  DiskMedia = 72,
  RenameAcrossDisks = 74,
  PathFileAccess = 75,     // for example removing a directory that is not empty
  PathNotFound = 76,
};

constexpr int number(DosError e) { return static_cast<int>(e); }

// The DOS number for a host errno. ENOENT is "file not found"; the path
// resolution reports a missing directory on the way as PathNotFound itself.
DosError errorFromErrno(int err);

// Nothing or a DOS error. A caller that drops one loses the only report
// of a failure, so the compiler asks that each one be looked at.
class [[nodiscard]] Status {
 public:
  Status() = default;
  Status(DosError e) : error_(e) {}  // NOLINT: errors convert implicitly
  bool ok() const { return error_ == DosError::None; }
  explicit operator bool() const { return ok(); }
  DosError error() const { return error_; }

 private:
  DosError error_ = DosError::None;
};

// A value or a DOS error; dropped as Status is.
template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : value_(std::move(value)) {}  // NOLINT
  Result(DosError e) : error_(e) { assert(e != DosError::None); }  // NOLINT
  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }
  DosError error() const { return error_; }
  // The outcome without the value, for callers that report as Status.
  Status status() const { return error_; }
  T& value() { return *value_; }
  const T& value() const { return *value_; }
  T& operator*() { return *value_; }
  const T& operator*() const { return *value_; }
  T* operator->() { return &*value_; }
  const T* operator->() const { return &*value_; }

 private:
  std::optional<T> value_;
  DosError error_ = DosError::None;
};

}  // namespace platform::dos
