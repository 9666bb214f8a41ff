#pragma once
// Everything the compliance layer needs of the engine and the device. Main thread.

#include <optional>
#include <string>
#include <string_view>

#include "Base/Event.h"
#include "Engine/Scene/Ref.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Services/Compliance/Platform/LanguageResolveData.h"

namespace TovelGames::Framework::Services::Compliance {

class DialogRootViewController;

class IPlatformLayer {
 public:
  using LanguageChangedEvent = sys::Event<const LanguageResolveData&>;

  virtual ~IPlatformLayer() = default;

  // Raised when the system language changes while the app runs (checked on every resume).
  virtual LanguageChangedEvent& OnSystemLanguageChanged() = 0;
  // The app's display name.
  virtual std::string AppName() const = 0;
  // Empty before Initialize.
  virtual std::optional<LanguageResolveData> Language() const = 0;
  virtual void Initialize(const Core::Context& context) = 0;
  // A new, inactive dialog root view from the UI template "Compliance"; none when the template is
  // missing or broken.
  virtual stavo::Ref<DialogRootViewController> LoadDialogRootView() = 0;
  // The engine text resource at the path; false and no text when there is none.
  virtual bool TryLoadTextResource(std::string_view path, std::optional<std::string>& text) const = 0;
  virtual bool IsInternetReachable() const = 0;
  virtual void OpenURL(const std::string& url) = 0;
  virtual void Quit() = 0;
  // The engine's name of the system language ("English", "ChineseSimplified", "Unknown", …): it is
  // part of the compliance requests.
  virtual std::string GetSystemLanguage() const = 0;
};

}  // namespace TovelGames::Framework::Services::Compliance
