// Records that a long run keeps bounded: before an entry is added to a full record, the
// oldest quarter goes, so the record always holds the latest entries.
#pragma once

#include <cstddef>
#include <vector>

namespace qm {

// Makes room in `record` for one more entry, dropping the oldest quarter of `cap` when it
// holds `cap` entries or more; returns how many entries were dropped.
template <class T>
size_t KeepLatest(std::vector<T>& record, size_t cap) {
  if (record.size() < cap) return 0;
  const size_t drop = record.size() - cap + cap / 4;
  record.erase(record.begin(), record.begin() + static_cast<std::ptrdiff_t>(drop));
  return drop;
}

}  // namespace qm
