/*
 * Answers the translator calls with constants and ignores their arguments, so calls are valid in
 * any order and need no load before them. The interceptor is the only state: it is kept and handed
 * back, but no lookup here runs it. The shorter TK forms inherited from TranslatorBase end in the
 * overrides here and so give null too.
 */
#pragma once
// The translator that stands in when no resource loader was configured: every text is empty, every
// token none, nothing exists, and loading succeeds without reading anything.

#include "Sdk/Localization/Translation/TranslatorBase.h"

namespace Qalvi::Content::QLocalization {

// The using-declaration keeps the base's shorter TK forms visible; without it the TK overrides
// below would hide them from callers that hold this type.
class TranslatorNoOp final : public TranslatorBase {
 public:
  using TranslatorBase::TK;

  // Getter and setter bear the name of the type, which they hide inside the class, hence the
  // QLocalization:: qualification. The reference stays bound to the member and shows a later set.
  const QLocalization::LookupStringInterceptor& LookupStringInterceptor() const override { return interceptor_; }
  void LookupStringInterceptor(QLocalization::LookupStringInterceptor interceptor) override {
    interceptor_ = std::move(interceptor);
  }

  std::string T(const std::string&, const std::string&, std::optional<Replacements>) override { return {}; }
  // Takes an rvalue but moves nothing out of it, so the caller's replacements keep their contents.
  std::string T(const std::string&, const std::string&, Replacements&&) override { return {}; }
  std::string TNamed(const std::string&, const std::string&, std::optional<NamedReplacements>) override { return {}; }
  std::string TNamed2(const std::string&, const std::string&, std::optional<FlatNamedReplacements>) override {
    return {};
  }
  // A null handle, so callers must test a token before they dereference it.
  TokenHandle TK(const std::string&, const std::string&, const std::string&, std::optional<sys::Decimal>) override {
    return nullptr;
  }
  TokenHandle TK(const std::string&, const std::string&, std::optional<sys::Decimal>) override { return nullptr; }
  TokenHandle TN(const std::string&, std::optional<Gender>) override { return nullptr; }
  TokenHandle TS(std::optional<Gender>) override { return nullptr; }
  // Even a text within the limit comes back empty, so text passed through here is lost.
  std::string Truncate(const std::string&, std::int32_t, std::int32_t) override { return {}; }
  std::string GetOriginalString(const std::string&, const std::string&) override { return {}; }
  bool Exists(const std::string&, const std::string&) override { return false; }
  bool Exists(const std::string&) override { return false; }

  std::string T(LocaleHandle, const std::string&, const std::string&, std::optional<Replacements>) override {
    return {};
  }
  std::string T(LocaleHandle, const std::string&, const std::string&, Replacements&&) override { return {}; }
  std::string TNamed(LocaleHandle, const std::string&, const std::string&, std::optional<NamedReplacements>) override {
    return {};
  }
  std::string TNamed2(LocaleHandle, const std::string&, const std::string&,
                      std::optional<FlatNamedReplacements>) override {
    return {};
  }
  TokenHandle TK(LocaleHandle, const std::string&, const std::string&, std::optional<sys::Decimal>) override {
    return nullptr;
  }
  TokenHandle TN(LocaleHandle, const std::string&, std::optional<Gender>) override { return nullptr; }
  bool Exists(LocaleHandle, const std::string&, const std::string&) override { return false; }

  // Success here does not mean that strings are present: Exists still answers false afterwards.
  Core::Util::Result<Core::Util::LoadError> ReloadStrings(LocaleHandle, std::optional<std::string>) override {
    return Core::Util::Result<Core::Util::LoadError>::Success();
  }
  void UnloadStrings(LocaleHandle, std::optional<std::string>) override {}

 private:
  QLocalization::LookupStringInterceptor interceptor_;
};

}  // namespace Qalvi::Content::QLocalization
