// The platform's display constants that screen conversions read.

#include <cstdint>

#include "Engine/Java/Catalogue/JavaCatalogue.h"
#include "Engine/Java/JavaRegistry.h"

namespace stavo {

void InstallDisplayJavaClasses(JavaRegistry& registry) {
  // The density that one density-independent pixel per screen pixel stands for.
  registry.Define("android.util.DisplayMetrics")->Statics().SetField("DENSITY_DEFAULT", std::int32_t{160});
}

}  // namespace stavo
