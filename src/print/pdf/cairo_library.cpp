#include "print/pdf/cairo_library.h"

#include <dlfcn.h>

#include <string_view>

namespace qlwn {

namespace {

// The run-time names of the libraries (their package's soname), not the
// development links, which only a machine with the headers has.
constexpr const char* CAIRO_SONAME = "libcairo.so.2";
constexpr const char* FONTCONFIG_SONAME = "libfontconfig.so.1";

struct Loaded {
  CairoLibrary functions;
  std::string error;  // empty when every function was found
};

Loaded load() {
  Loaded l;
  void* cairo = ::dlopen(CAIRO_SONAME, RTLD_NOW | RTLD_LOCAL);
  void* fontconfig = cairo ? ::dlopen(FONTCONFIG_SONAME, RTLD_NOW | RTLD_LOCAL) : nullptr;
  if (!cairo || !fontconfig) {
    const char* why = ::dlerror();
    l.error = std::string("cannot load cairo for PDF output: ") + (why ? why : "not found");
    return l;
  }
  // The libraries stay loaded for the rest of the run.
#define QLWN_CAIRO_LOOKUP(name)                                                           \
  l.functions.name = reinterpret_cast<decltype(l.functions.name)>(                        \
      ::dlsym(std::string_view(#name).substr(0, 2) == "Fc" ? fontconfig : cairo, #name)); \
  if (!l.functions.name && l.error.empty()) l.error = "cairo for PDF output lacks " #name;
  QLWN_CAIRO_FUNCTIONS(QLWN_CAIRO_LOOKUP)
#undef QLWN_CAIRO_LOOKUP
  return l;
}

}  // namespace

const CairoLibrary* load_cairo_library(std::string* why) {
  static const Loaded loaded = load();
  if (!loaded.error.empty()) {
    if (why) *why = loaded.error;
    return nullptr;
  }
  return &loaded.functions;
}

}  // namespace qlwn
