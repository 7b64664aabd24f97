#include "plugin/host/api.h"

#include <dlfcn.h>

namespace kestrune::host {

bool loadApi(const std::string &path, Api &api, std::string &error, std::vector<std::string> &missing) {
  void *library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    const char *why = dlerror();
    error = why ? why : "the library does not load";
    return false;
  }
#define KESTRUNE_HOST_RESOLVE(name)                                                                                    \
  api.name = reinterpret_cast<decltype(api.name)>(dlsym(library, #name));                                              \
  if (api.name == nullptr)                                                                                             \
    missing.emplace_back(#name);
  KESTRUNE_EXPORTS(KESTRUNE_HOST_RESOLVE)
#undef KESTRUNE_HOST_RESOLVE
  if (!missing.empty()) {
    error = "exports missing from the library";
    return false;
  }
  return true;
}

} // namespace kestrune::host
