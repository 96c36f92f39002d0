// Every test starts with the game's console logger on: the merge board switches it off
// when it starts, and the logger outlives the engine of the test that loaded the board.
#include <gtest/gtest.h>

#include "platform/io/Trace.h"

namespace {

class LoggerOnAtEveryStart : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { qm::Trace::SetLoggerEnabled(true); }
};

const bool registered = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new LoggerOnAtEveryStart);
  return true;
}();

}  // namespace
