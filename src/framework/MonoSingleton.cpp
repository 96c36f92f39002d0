#include "framework/MonoSingleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

using namespace qm;

std::string SingletonTypeName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                               std::free);
  std::string name = status == 0 && plain ? plain.get() : type.name();
  for (size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at + 1)) name.replace(at, 2, ".");
  return name;
}

std::string SingletonHostName(const std::type_info& type) { return "Vantle Single of" + SingletonTypeName(type); }
