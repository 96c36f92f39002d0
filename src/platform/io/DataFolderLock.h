// An exclusive lock on the data folder, held for the run: two copies of the game on one
// folder would overwrite each other's progress.
#pragma once

#include <string>

namespace qm {

class DataFolderLock {
 public:
  DataFolderLock() = default;
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  // Makes the folder when missing and locks it. False, with `error` set, when another
  // process holds the lock or the folder cannot be used.
  bool Acquire(const std::string& folder, std::string* error);

  // The lock file inside the folder.
  static std::string FileIn(const std::string& folder) { return folder + "/quellmark.lock"; }

 private:
  int fd_ = -1;
};

}  // namespace qm
