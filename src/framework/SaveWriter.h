// Writes save files on a thread of its own, so that a save point costs the frame only the
// encoding of the record. Each write is atomic: a temporary file beside the save, flushed to
// disk, then renamed over it, so a kill at any moment leaves the last complete save.
//
// The newest save wins: bytes handed over for a file replace those still waiting for it;
// the write under way finishes first. Outcomes are kept for the main thread, which reports
// them (the writer itself never logs).
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class SaveWriter {
 public:
  // How one write ended.
  struct Outcome {
    std::string fileName;
    std::string error;  // empty: written
  };

  static SaveWriter& Instance();

  // Hands over the whole text of `fileName`; returns at once.
  void Submit(std::string fileName, std::string text);
  // Blocks until every text handed over is on disk or has failed.
  void Finish();
  // The writes that ended since the last call, oldest first.
  [[nodiscard]] std::vector<Outcome> TakeOutcomes();

  // The atomic write itself, on the calling thread; false with `error` saying why.
  static bool WriteNow(const std::string& fileName, std::string_view text, std::string* error);

  SaveWriter() = default;
  SaveWriter(const SaveWriter&) = delete;
  SaveWriter& operator=(const SaveWriter&) = delete;
  // Finishes what was handed over, then stops the thread.
  ~SaveWriter();

 private:
  struct Job {
    std::string fileName;
    std::string text;
  };
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;  // a job came, or the writer is to stop
  std::condition_variable idle_;  // a write ended
  std::deque<Job> waiting_;       // at most one per file
  bool writing_ = false;
  bool stop_ = false;
  std::vector<Outcome> outcomes_;
  std::thread thread_;  // started by the first Submit
};
