/*
 * Keeps a per-thread chain of nested scopes; a note climbs it one scope at a time as each is
 * destroyed, completed by that scope's place.
 */
#include "framework/TableNotes.h"

#include <utility>

#include "platform/io/Trace.h"

namespace {
thread_local TableNotes* innermost = nullptr;
}  // namespace

TableNotes::TableNotes(Place place) : place_(std::move(place)), outer_(innermost) { innermost = this; }

TableNotes::~TableNotes() {
  // Restored first, so Pass reaches the outer scope and not the notes_ being walked.
  innermost = outer_;
  for (const TableError& note : notes_) Pass(place_ ? place_(note) : note);
}

void TableNotes::Add(const std::string& column, const std::string& problem) { Pass(TableError(problem, -1, column)); }

void TableNotes::Pass(TableError note) {
  if (innermost)
    innermost->notes_.push_back(std::move(note));
  else
    qm::Trace::LogException(note.what());
}
