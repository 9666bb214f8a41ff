#pragma once
// What a dialog is opened with. Options are values: a defaulted value is empty.

#include <string>

namespace TovelGames::Framework::Services::Compliance {

class IDialogOptions {
 public:
  virtual ~IDialogOptions() = default;
  // True when built by a constructor or factory.
  virtual bool IsNotEmpty() const = 0;
  // False with what is wrong in errorMessage.
  virtual bool IsValid(std::string& errorMessage) const = 0;
};

// The options of a dialog that takes none.
class NoOption final : public IDialogOptions {
 public:
  static NoOption Default() { return {}; }

  bool IsNotEmpty() const override { return true; }
  bool IsValid(std::string& errorMessage) const override {
    errorMessage.clear();
    return true;
  }
};

}  // namespace TovelGames::Framework::Services::Compliance
