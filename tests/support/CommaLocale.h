// Switches the process to a German locale (decimal comma) for the scope: the installed one,
// or one compiled into a temporary folder when only the locale sources are present.
#pragma once

#include <clocale>
#include <cstdlib>
#include <string>

#include "support/EngineFixture.h"

namespace qmtest {

class CommaLocale {
 public:
  CommaLocale() : saved_(std::setlocale(LC_ALL, nullptr)) {
    if (std::setlocale(LC_ALL, "de_DE.UTF-8")) {
      active_ = true;
      return;
    }
    std::string make = "localedef -i de_DE -f UTF-8 '" + dir_.path() + "/de_DE.UTF-8' > /dev/null 2>&1";
    if (std::system(make.c_str()) != 0) return;
    setenv("LOCPATH", dir_.path().c_str(), 1);
    active_ = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    unsetenv("LOCPATH");
  }
  ~CommaLocale() { std::setlocale(LC_ALL, saved_.c_str()); }
  CommaLocale(const CommaLocale&) = delete;
  CommaLocale& operator=(const CommaLocale&) = delete;
  bool active() const { return active_; }

 private:
  std::string saved_;
  TempDir dir_;
  bool active_ = false;
};

}  // namespace qmtest
