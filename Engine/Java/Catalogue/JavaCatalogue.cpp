/*
 * Fills a registry by running the feature installers, application classes first because later ones
 * script the activity those create.
 */
#include "Engine/Java/Catalogue/JavaCatalogue.h"

namespace stavo {

void InstallJavaCatalogue(JavaRegistry& registry) {
  InstallApplicationJavaClasses(registry);
  InstallStorageJavaClasses(registry);
  InstallDeviceInfoJavaClasses(registry);
  InstallIdentifierJavaClasses(registry);
  InstallDisplayJavaClasses(registry);
  InstallPushJavaClasses(registry);
  InstallStoreCurrencyJavaClasses(registry);
}

}  // namespace stavo
