#pragma once
// Runs the program in-process the way main() does, with its output and data folders in a
// fresh temporary folder and the log captured; saved preferences start and end empty.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/App.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "temp_dir.h"

namespace lq::app {

class ProgramRun : public ::testing::Test {
protected:
    void SetUp() override { PlayerPrefs::deleteAll(); }
    void TearDown() override { PlayerPrefs::deleteAll(); }

    int run(std::vector<std::string> args) {
        args.insert(args.end(), {"--out", out().string(), "--data-dir", (dir_.path() / "data").string()});
        return runProgram(args);
    }
    std::filesystem::path out() const { return dir_.path() / "out"; }

    test::TempDir dir_;
    log::Capture log_;
};

}  // namespace lq::app
