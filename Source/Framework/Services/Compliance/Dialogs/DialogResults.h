#pragma once
// What a dialog answers: every result carries a ResultType; Deferred keeps the dialog open, every
// other kind closes it before the caller sees the result.

#include <cstdint>

namespace TovelGames::Framework::Services::Compliance {

enum class ResultType : std::int32_t {
  Success = 0,
  Deferred = 1,
  Dismissed = 2,
  Error = 3,
};

class IDialogResult {
 public:
  virtual ~IDialogResult() = default;
  virtual ResultType GetResultType() const = 0;
};

// The plain result.
class Result final : public IDialogResult {
 public:
  explicit Result(ResultType type) : _resultType(type) {}

  static Result Success() { return Result(ResultType::Success); }
  static Result Dismissed() { return Result(ResultType::Dismissed); }
  static Result Error() { return Result(ResultType::Error); }

  ResultType GetResultType() const override { return _resultType; }

 private:
  ResultType _resultType;
};

}  // namespace TovelGames::Framework::Services::Compliance
