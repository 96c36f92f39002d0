// Runs the game's executable on a script fed through its standard input and kills it
// (SIGKILL) once the script has run: a phone that drops the game at that very moment.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "support/GameProcess.h"

namespace qmtest {

struct KilledRun {
  bool killed = false;  // false: the game ended by itself (see `run.code`) or never answered
  GameRun run;          // stdout up to the kill and stderr
  // The save file as the driver's `file` read it just before the kill.
  std::string file;
};

// `args` after the executable ("--script -" is added). The game runs `script`, then the
// driver's `file` (which waits for the save writer, so the last save point's write is on
// disk) and `scene`; when the answer to `scene` arrives, the game is killed. The
// environment is RunGame's.
inline KilledRun KillAfterScript(std::vector<std::string> args, const std::string& script) {
  static TempDir home;
  TempDir io;
  std::vector<std::string> argv = {"/usr/bin/env", "-i", "PATH=/usr/bin:/bin", "HOME=" + home.path(),
                                   "XDG_CONFIG_HOME=" + home.path() + "/config",
                                   "XDG_DATA_HOME=" + home.path() + "/data", "TMPDIR=" + io.path()};
  for (const char* pass : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
    if (const char* v = std::getenv(pass)) argv.push_back(std::string(pass) + "=" + v);
  argv.push_back(QM_QUELLMARK_EXE);
  args.insert(args.end(), {"--script", "-"});
  argv.insert(argv.end(), args.begin(), args.end());
  const std::string errFile = io.path() + "/err";

  KilledRun result;
  signal(SIGPIPE, SIG_IGN);  // a game that ended early must not end the test with it
  int in[2], out[2];
  if (pipe(in) != 0 || pipe(out) != 0) return result;
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(err, 2);
    for (int fd : {in[0], in[1], out[0], out[1], err}) close(fd);
    std::vector<char*> c;
    for (std::string& a : argv) c.push_back(a.data());
    c.push_back(nullptr);
    execv(c[0], c.data());
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  const std::string all = script + "file\nscene\n";
  for (size_t done = 0; done < all.size();) {
    const ssize_t n = write(in[1], all.data() + done, all.size() - done);
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  // stdin stays open: after its last line the game waits for more and is killed there.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  std::string text;
  for (;;) {
    const size_t scene = text.find("{\"scene\":");
    if (scene != std::string::npos && text.find('\n', scene) != std::string::npos) break;
    using std::chrono::milliseconds;
    const auto left = std::chrono::duration_cast<milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd p{out[0], POLLIN, 0};
    if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
    char buf[4096];
    const ssize_t n = read(out[0], buf, sizeof buf);
    if (n <= 0) break;  // the game ended by itself
    text.append(buf, static_cast<size_t>(n));
  }
  int status = 0;
  result.killed = kill(pid, SIGKILL) == 0 && waitpid(pid, &status, 0) == pid && WIFSIGNALED(status) &&
                  WTERMSIG(status) == SIGKILL;
  if (!result.killed) waitpid(pid, &status, 0);
  close(in[1]);
  close(out[0]);
  result.run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.run.out = text;
  result.run.err = ReadWhole(errFile);
  // The line before the answer to `scene` is the answer to `file`.
  std::vector<std::string> lines;
  std::istringstream split(text);
  for (std::string line; std::getline(split, line);) lines.push_back(line);
  for (size_t i = 1; i < lines.size(); ++i)
    if (lines[i].rfind("{\"scene\":", 0) == 0) result.file = lines[i - 1];
  return result;
}

}  // namespace qmtest
