// Runs the game's executable as a player would start it, in a clean environment of its own
// (no display, no user settings), and collects its exit code, stdout and stderr.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/EngineFixture.h"

namespace qmtest {

struct GameRun {
  int code = -1;  // the exit code
  std::string out, err;
  // stderr's lines.
  std::vector<std::string> ErrLines() const {
    std::vector<std::string> lines;
    std::istringstream in(err);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
};

inline std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every file under `dir` with its bytes, by path relative to `dir`.
inline std::map<std::string, std::string> FolderContents(const std::string& dir) {
  std::map<std::string, std::string> out;
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    const std::string rel = std::filesystem::relative(it->path(), dir).string();
    out[rel] = it->is_regular_file() ? ReadWhole(it->path().string()) : std::string("<folder>");
  }
  return out;
}

inline std::string Quoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// `args` after the executable; `env` as NAME=VALUE. HOME and the XDG folders point into a
// scratch folder, so no user file is read or written; the sanitizers' options pass through.
inline GameRun RunGame(const std::vector<std::string>& args, const std::vector<std::string>& env = {},
                       const std::string& input = "") {
  static TempDir home;
  TempDir io;
  std::string cmd = "env -i PATH=/usr/bin:/bin HOME=" + Quoted(home.path()) +
                    " XDG_CONFIG_HOME=" + Quoted(home.path() + "/config") +
                    " XDG_DATA_HOME=" + Quoted(home.path() + "/data") + " TMPDIR=" + Quoted(io.path());
  for (const char* pass : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
    if (const char* v = std::getenv(pass)) cmd += std::string(" ") + pass + "=" + Quoted(v);
  for (const std::string& e : env) cmd += " " + Quoted(e);
  cmd += " " + Quoted(QM_QUELLMARK_EXE);
  for (const std::string& a : args) cmd += " " + Quoted(a);
  const std::string in = io.path() + "/in", out = io.path() + "/out", err = io.path() + "/err";
  std::ofstream(in) << input;
  cmd += " < " + Quoted(in) + " > " + Quoted(out) + " 2> " + Quoted(err);
  GameRun run;
  const int status = std::system(cmd.c_str());
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = ReadWhole(out);
  run.err = ReadWhole(err);
  return run;
}

}  // namespace qmtest
