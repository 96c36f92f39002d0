/*
 * Takes an advisory flock on a file inside the folder and keeps its descriptor open; closing that
 * descriptor, or the end of the process, gives the lock up.
 */
#include "platform/io/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace qm {

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

bool DataFolderLock::Acquire(const std::string& folder, std::string* error) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    *error = "cannot create the data folder " + folder + ": " + ec.message();
    return false;
  }
  const std::string file = FileIn(folder);
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    *error = "cannot open " + file + ": " + std::strerror(errno);
    return false;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved first, since close and the string building may change errno.
    const int why = errno;
    ::close(fd);
    *error = why == EWOULDBLOCK ? "another copy of the game is running on the data folder " + folder
                                : "cannot lock the data folder " + folder + ": " + std::strerror(why);
    return false;
  }
  // An earlier lock goes only once the new one is held, so a failed call leaves it in place.
  if (fd_ >= 0) ::close(fd_);
  fd_ = fd;
  return true;
}

}  // namespace qm
