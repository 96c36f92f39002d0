/*
 * Keeps the one running board context together with a handle to its owner script, so Current()
 * gives null once the owner is gone, even without a Withdraw.
 */
#include "merge/BoardContext.h"

#include "platform/core/Object.h"
#include "platform/core/Script.h"

namespace {
struct Running {
  qm::Handle<qm::Script> owner;
  BoardContext* context = nullptr;
};

Running& Now() {
  static Running running;
  return running;
}
}  // namespace

BoardContext* BoardContext::Current() { return Now().owner ? Now().context : nullptr; }

void BoardContext::Publish(BoardContext* context, qm::Script* owner) {
  Now().owner = owner;
  Now().context = context;
}

void BoardContext::Withdraw(const BoardContext* context) {
  if (Now().context == context) Now() = Running{};
}
