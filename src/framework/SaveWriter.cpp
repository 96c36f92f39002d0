/*
 * Queues save texts under one mutex and writes them on a single background thread. Submit fills
 * the queue and wakes Run, which takes one job at a time, drops the lock for the disk work in
 * WriteNow, then records the outcome and signals idle_. Finish waits on that signal, and the
 * destructor sets stop_ and joins once Run has emptied the queue.
 */
#include "framework/SaveWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

std::string WriteErrnoText(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      // A signal came before any byte was written, so the same data is tried again.
      if (errno == EINTR) continue;
      return false;
    }
    // write may take fewer bytes than asked: with 4 of 10 written, the loop goes on with the last
    // 6.
    data.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

SaveWriter& SaveWriter::Instance() {
  static SaveWriter writer;
  return writer;
}

SaveWriter::~SaveWriter() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void SaveWriter::Submit(std::string fileName, std::string text) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // A job Run has already taken is no longer in the queue, so a text submitted during its write
    // becomes a new job.
    auto same = std::find_if(waiting_.begin(), waiting_.end(), [&](const Job& j) { return j.fileName == fileName; });
    if (same != waiting_.end())
      same->text = std::move(text);
    else
      waiting_.push_back({std::move(fileName), std::move(text)});
    // Checked under the lock, so two first calls cannot both start a thread.
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  }
  wake_.notify_one();
}

void SaveWriter::Finish() {
  std::unique_lock<std::mutex> lock(mutex_);
  idle_.wait(lock, [this] { return waiting_.empty() && !writing_; });
}

std::vector<SaveWriter::Outcome> SaveWriter::TakeOutcomes() {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<Outcome> out;
  out.swap(outcomes_);
  return out;
}

// Stops only with nothing left to write, so the last save of a run reaches the disk.
void SaveWriter::Run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || !waiting_.empty(); });
    if (waiting_.empty()) return;
    Job job = std::move(waiting_.front());
    waiting_.pop_front();
    // Set before the lock is released; otherwise Finish could see an empty queue and return while
    // this job is still unwritten.
    writing_ = true;
    lock.unlock();
    std::string error;
    WriteNow(job.fileName, job.text, &error);
    lock.lock();
    writing_ = false;
    outcomes_.push_back({std::move(job.fileName), std::move(error)});
    idle_.notify_all();
  }
}

bool SaveWriter::WriteNow(const std::string& fileName, std::string_view text, std::string* error) {
  const std::string tmp = fileName + ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) {
    *error = WriteErrnoText("cannot create the temporary file");
    return false;
  }
  bool ok = WriteAll(fd, text);
  if (!ok) *error = WriteErrnoText("write failed");
  // Flushed before the rename, so the save's name does not come to stand for contents that are not
  // on disk yet.
  if (ok && ::fsync(fd) != 0) {
    ok = false;
    *error = WriteErrnoText("flush to disk failed");
  }
  // The descriptor is closed after a failure too, but the earlier error text is kept.
  if (::close(fd) != 0 && ok) {
    ok = false;
    *error = WriteErrnoText("close failed");
  }
  if (ok && ::rename(tmp.c_str(), fileName.c_str()) != 0) {
    ok = false;
    *error = WriteErrnoText("rename failed");
  }
  if (!ok) {
    ::unlink(tmp.c_str());
    return false;
  }
  // Make the rename itself durable.
  const fs::path dir = fs::path(fileName).parent_path();
  int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  error->clear();
  return true;
}
