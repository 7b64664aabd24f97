/*
 * Opens the plug-in library by path with the platform's loader and fills an Api with one function
 * pointer per export, each looked up by its own name. openLibrary and symbol hide the difference
 * between the Windows loader and dlopen. loadApi resolves every name in the export list before it
 * judges the result, so the caller gets all unresolved names together rather than only the first.
 */
#include "plugin/host/api.h"

#if defined(_WIN32)
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace kestrune::host {

namespace {

#if defined(_WIN32)
// The library through the Windows loader, as EASE loads it.
using Library = HMODULE;
Library openLibrary(const std::string &path, std::string &error) {
  const HMODULE library = LoadLibraryA(path.c_str());
  if (library == nullptr)
    error = "LoadLibraryA fails with error " + std::to_string(GetLastError());
  return library;
}
void *symbol(Library library, const char *name) { return reinterpret_cast<void *>(GetProcAddress(library, name)); }
#else
using Library = void *;
Library openLibrary(const std::string &path, std::string &error) {
  // RTLD_NOW binds every symbol when the library loads, so a missing dependency fails here rather
  // than at a later call; RTLD_LOCAL keeps the library's symbols out of the global namespace.
  void *library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    const char *why = dlerror();
    error = why ? why : "the library does not load";
  }
  return library;
}
void *symbol(Library library, const char *name) { return dlsym(library, name); }
#endif

} // namespace

bool loadApi(const std::string &path, Api &api, std::string &error, std::vector<std::string> &missing) {
  const Library library = openLibrary(path, error);
  if (library == nullptr)
    return false;
#define KESTRUNE_HOST_RESOLVE(name)                                                                                    \
  api.name = reinterpret_cast<decltype(api.name)>(symbol(library, #name));                                             \
  if (api.name == nullptr)                                                                                             \
    missing.emplace_back(#name);
  // Expands to one assignment and null check per export; a null pointer only adds the name to
  // missing, so the lookup continues past a gap.
  KESTRUNE_EXPORTS(KESTRUNE_HOST_RESOLVE)
#undef KESTRUNE_HOST_RESOLVE
  if (!missing.empty()) {
    error = "exports missing from the library";
    return false;
  }
  return true;
}

} // namespace kestrune::host
