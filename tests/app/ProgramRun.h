#pragma once
// Runs the program in-process the way main() does, with its output and data folders in a
// fresh temporary folder and the log captured. Saved preferences start as a returning
// player's (privacy policy accepted, consent answered: no privacy panel, no consent form)
// unless firstLaunch is set, and end empty.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/Prefs.h"
#include "monetization/analytics/analytics_manager.h"
#include "monetization/remoteconfig/remote_config_manager.h"
#include "monetization/runtime/MonetizationInitializeOnLoad.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "temp_dir.h"

namespace lq::app {

class ProgramRun : public ::testing::Test {
protected:
    void SetUp() override { PlayerPrefs::deleteAll(); }
    void TearDown() override { PlayerPrefs::deleteAll(); }

    int run(std::vector<std::string> args) {
        newProcess();
        if (!firstLaunch) seedReturningPlayer();
        if (outGiven) args.insert(args.end(), {"--out", out().string()});
        args.insert(args.end(), {"--data-dir", data().string()});
        return runProgram(args);
    }
    std::filesystem::path out() const { return dir_.path() / "out"; }
    std::filesystem::path data() const { return dir_.path() / "data"; }

    // The runtime's statics as a new process has them: each run is a launch of its own.
    static void newProcess() {
        monetization::MonetizationInitializeOnLoad::reset();
        monetization::AnalyticsManager::dispose();
        monetization::RemoteConfigManager::dispose();
    }

    void seedReturningPlayer() {
        openStore(data().string());
        PlayerPrefs::setInt("PFPrefs_PrivacyPolicy", 1);
        PlayerPrefs::setInt("PFPrefs_HasUserConsent", 1);
        PlayerPrefs::setInt("IABTCF_gdprApplies", 1);
        PlayerPrefs::setString("IABTCF_PurposeConsents", "11111111111");
        PlayerPrefs::setString("IABTCF_TCString", "CQ11111111111AAAA.LQ");
    }

    bool firstLaunch = false;
    bool outGiven = true;  // false: no --out, so the bot takes no shots and the records go to data()

    test::TempDir dir_;
    log::Capture log_;
};

}  // namespace lq::app
