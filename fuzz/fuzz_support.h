// What the fuzz targets share: a scratch directory of their own (removed at
// exit) and a program on the headless platform that is built once.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/headless_platform.h"
#include "shell/program.h"

namespace qlwn::fuzz {

inline const std::string& scratch_dir() {
  static const std::string dir = [] {
    std::string pattern = std::filesystem::temp_directory_path().string() + "/qlwn-fuzz-XXXXXX";
    if (!::mkdtemp(pattern.data())) std::abort();
    static std::string made = pattern;
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(made, ec);
    });
    return pattern;
  }();
  return dir;
}

inline void write_file(const std::string& path, const uint8_t* data, size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// A fresh program on a fresh headless platform for each input; the script
// has no keys, so anything that waits for a key ends the run.
struct HeadlessRun {
  HeadlessPlatform platform;
  std::unique_ptr<Program> program = std::make_unique<Program>(platform);
  Program& p() { return *program; }

  template <typename F>
  void run(F&& f) {
    try {
      f();
    } catch (const ScriptExhausted&) {}
  }
};

}  // namespace qlwn::fuzz
