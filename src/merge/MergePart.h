// What the parts of the merge controller share: the controller's script, which runs their
// routines (by name, on the one owner, so a restart by name keeps a single instance), and
// the board's tables.
#pragma once

#include "platform/core/Script.h"

class MergeTables;

class MergePart {
 public:
  // The controller that carries this part and its tables; set once, when it is created.
  void AttachTo(qm::Script& host, const MergeTables& tables) {
    host_ = &host;
    tables_ = &tables;
  }

 protected:
  [[nodiscard]] qm::Script& host() const { return *host_; }
  [[nodiscard]] const MergeTables& tables() const { return *tables_; }

 private:
  qm::Script* host_ = nullptr;
  const MergeTables* tables_ = nullptr;
};
