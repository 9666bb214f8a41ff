#pragma once
// Offers the localisation library to the Qdk container: settings, the locale selector, translator
// settings, the translator and the formatter, each built on request. The module's own translator
// settings carry no resource loader, so its translator is the no-op one; an application that wants
// translations registers its own TranslatorSettings factory after this module (typically with
// StavoQLocAssetLoader::FindResource). Nothing in this system registers the module: the library stays
// dormant until an application does.

#include "Sdk/Core/Qdk/Modules/QdkDependencyCoreUtil.h"
#include "Sdk/Core/Qdk/QdkDependency.h"

namespace Qalvi::Content::QLocalization {

class QdkDependencyContentLocalization : public Core::Util::Qdk::Dependency<Core::Util::QdkDependencyCoreUtil> {
 public:
  void Init(Core::Util::Qdk::Builder& dazBuilder) override;
};

}  // namespace Qalvi::Content::QLocalization
