// The string loading of Translator: manifest, package paths and the localizers they fill.

#include <exception>
#include <string>

#include "Sdk/Core/QLogger/Log.h"
#include "Sdk/Localization/Translation/Translator.h"

namespace Qalvi::Content::QLocalization {

namespace {

using Core::Util::LoadError;
using LoadResult = Core::Util::Result<LoadError>;
using TranslatorLog = Core::QLogger::Log<Translator>;

// The package's name: the path's last part.
std::string NameOf(const std::string& path) {
  // A path without a slash is its own name: "strings/Main" and "Main" both give "Main", and a path
  // that ends in a slash gives an empty name.
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// Drops the locale's strings, or just the named bundle, and then loads path by path. The first
// failure ends the run, so the paths after it are not tried.
LoadResult Translator::ReloadStrings(LocaleHandle locale, std::optional<std::string> bundleName) {
  if (!locale) locale = CurrentLocale();
  // Reset before the maps change, as in UnloadStrings, so that it holds nothing from before the
  // change.
  lastFound_ = {};
  TranslatorLog::Trace("Reloading all strings for locale {0}.", locale->Code());
  if (bundleName) {
    EnsureMapOf(locale).Remove(*bundleName);
  } else {
    EnsureMapOf(locale).Clear();
  }

  std::vector<std::string> paths;
  const bool preformatted = static_cast<bool>(translatorSettings_->GetLocaleFiles());
  // A locale-files function replaces the manifest altogether; ReadManifest is not called then, and
  // the paths it returns are complete.
  if (preformatted) {
    paths = translatorSettings_->GetLocaleFiles()(locale->Code());
  } else if (LoadResult read = ReadManifest(paths); !read.IsSuccessful()) {
    return read;
  }
  for (const std::string& path : paths) {
    LoadResult loaded = LoadStringsFromPath(path, locale, bundleName, preformatted);
    if (!loaded.IsSuccessful()) return loaded;
  }
  return LoadResult::Success();
}

LoadResult Translator::ReadManifest(std::vector<std::string>& paths) {
  const std::string& manifestFile = localizationSettings_->ManifestFile;
  // FindResource must be set by now, as calling an empty std::function throws
  // std::bad_function_call.
  StreamResult found = translatorSettings_->FindResource()(manifestFile);
  if (!found.IsSuccessful()) return LoadResult::Error(found.ErrorInfo());
  const std::shared_ptr<std::istream> stream = found.TakeStream();
  try {
    // Only badbit may throw. The getline that meets the end of the manifest sets failbit, and
    // throwing on that would turn a complete read into an error.
    stream->exceptions(std::ios::badbit);
    std::string line;
    while (std::getline(*stream, line)) {
      // With CRLF line ends getline leaves the '\r', which would become part of the package name.
      // A blank CRLF line turns empty here and is skipped below.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!line.empty()) paths.push_back(line);
    }
  } catch (...) {
    const std::exception_ptr error = std::current_exception();
    TranslatorLog::Error(error, "Could not load data from manifest stream: {0}", manifestFile);
    return LoadResult::Error(LoadError::Unknown, "Could not read from stream: " + manifestFile, nullptr, error);
  }
  return LoadResult::Success();
}

LoadResult Translator::LoadStringsFromPath(const std::string& path, const LocaleHandle& locale,
                                           const std::optional<std::string>& bundleName, bool preformatted) {
  const std::string name = NameOf(path);
  // A skipped path counts as a success, so a bundle name that matches no path makes ReloadStrings
  // succeed with that bundle removed and nothing loaded.
  if (bundleName && *bundleName != name) return LoadResult::Success();
  // With the manifest path "strings/Main" and locale "en_US" this gives "strings/Main/en_US".
  const std::string resourcePath = preformatted ? path : path + "/" + locale->Code();
  TranslatorLog::Debug("Loading strings for locale {0}, bundle {1} from {2}.", locale->Code(), bundleName.value_or(""),
             resourcePath);

  StreamResult found = translatorSettings_->FindResource()(resourcePath);
  if (!found.IsSuccessful()) {
    TranslatorLog::Warn("{0}", found.ErrorInfo()->Message());
    return LoadResult::Error(found.ErrorInfo());
  }
  LocalizerMap& map = EnsureMapOf(locale);
  const std::shared_ptr<ILocalizer>* entered = map.Find(name);
  // A localizer already entered under this name is loaded further instead of replaced. The handle
  // is copied because UnloadStrings below may remove the map entry.
  const std::shared_ptr<ILocalizer> localizer = entered ? *entered : translatorSettings_->CreateLocalizer()(locale);
  LoadResult loaded = [&] {
    // Closed when this block ends, also when the load raises.
    const std::shared_ptr<std::istream> stream = found.TakeStream();
    return localizer->LoadStringData(stream.get());
  }();
  if (!loaded.IsSuccessful()) {
    // Without a bundle name this drops the locale's whole map, including what earlier paths of the
    // same run loaded. A resource that was not found returned above and drops nothing.
    UnloadStrings(locale, bundleName);
    return loaded;
  }
  // Entered under the bundle names the localizer reports, not the path's name, so one localizer
  // can stand under several names.
  for (const std::string& bundle : localizer->GetBundles()) EnsureMapOf(locale).Set(bundle, localizer);
  return LoadResult::Success();
}

void Translator::UnloadStrings(LocaleHandle locale, std::optional<std::string> bundleName) {
  if (!locale) locale = CurrentLocale();
  lastFound_ = {};
  if (!bundleName) {
    // Compares the locales themselves, not the handles, so an equal Locale held by another handle
    // matches too.
    std::erase_if(localizers_, [&](const auto& entry) { return *entry.first == *locale; });
    return;
  }
  // MapOf, unlike EnsureMapOf, may give null, and a locale without a map is left as it is.
  if (LocalizerMap* map = MapOf(*locale)) map->Remove(*bundleName);
}

}  // namespace Qalvi::Content::QLocalization
