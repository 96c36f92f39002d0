/*
 * Keeps the clear functions in a function-local list, built on first use, so static initialisers
 * in other files can register in any order.
 */
#include "platform/core/RunState.h"

#include <vector>

namespace qm {

namespace {
std::vector<RunState::Clear>& Clears() {
  static std::vector<RunState::Clear> list;
  return list;
}
}  // namespace

void RunState::Add(Clear clear) { Clears().push_back(clear); }

void RunState::ClearAll() {
  for (Clear c : Clears()) c();
}

}  // namespace qm
