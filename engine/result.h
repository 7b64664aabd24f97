// Outcome of a core operation: success, or the message the user is to see.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace orq {

// A default Status is a success with an empty message; only failure() clears ok_ and carries a
// message.
class Status {
public:
  Status() = default;
  static Status success() { return Status(); }
  static Status failure(std::string message) {
    Status s;
    s.ok_ = false;
    s.message_ = std::move(message);
    return s;
  }
  bool ok() const { return ok_; }
  explicit operator bool() const { return ok_; }
  const std::string &message() const { return message_; }

private:
  bool ok_ = true;
  std::string message_;
};

// Holds either a value or a failing Status. ok() looks only at whether a value is present, so a
// Result built from Status::success() still reports failure.
template <class T> class Result {
public:
  Result(T value) : value_(std::move(value)) {}           // NOLINT(google-explicit-constructor)
  Result(Status failure) : status_(std::move(failure)) {} // NOLINT(google-explicit-constructor)
  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }
  // value(), * and -> need ok(): on a failing Result they dereference an empty optional.
  const T &value() const { return *value_; }
  T &value() { return *value_; }
  const T &operator*() const { return *value_; }
  T &operator*() { return *value_; }
  const T *operator->() const { return &*value_; }
  T *operator->() { return &*value_; }
  const std::string &message() const { return status_.message(); }
  // For a held value this builds a fresh success, so the default failure("") in status_ is seen
  // only when no value is held.
  Status status() const { return ok() ? Status::success() : status_; }

private:
  std::optional<T> value_;
  Status status_ = Status::failure("");
};

} // namespace orq
