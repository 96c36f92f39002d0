/*
 * Derives readable type names for singleton host objects by demangling the runtime type name and
 * replacing each "::" with a dot.
 */
#include "framework/MonoSingleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

using namespace qm;

std::string SingletonTypeName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle allocates with malloc, hence std::free as deleter; if it fails, the raw name is
  // used.
  std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                               std::free);
  const std::string name = status == 0 && plain ? plain.get() : type.name();
  std::string dotted;
  for (size_t i = 0; i < name.size(); ++i) {
    if (name.compare(i, 2, "::") == 0) {
      dotted += '.';
      // Skips the second colon of the pair.
      ++i;
    } else {
      dotted += name[i];
    }
  }
  return dotted;
}

std::string SingletonHostName(const std::type_info& type) { return "Vantle Single of" + SingletonTypeName(type); }
