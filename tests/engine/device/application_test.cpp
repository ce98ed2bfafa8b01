/*
 * Exercises the simulated device behind Application: its default answers, opened addresses, the
 * quit request, the cache folder and whole-file writes. Every test starts from a reset device
 * whose data folder is a temporary one, and resets it again afterwards so no state reaches the
 * next test. The file-writing tests look at the result, the log and the leftover temporary file
 * together, since a failed write must leave the old content in place.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/device/DeviceSettings.h"
#include "engine/temp_dir.h"
#include "platform/device.h"
#include "platform/log.h"

namespace {

namespace fs = std::filesystem;
using lq::Application;
using lq::test::readFile;
using lq::test::TempDir;
using lq::test::writeFile;

class ApplicationTest : public testing::Test {
protected:
    void SetUp() override {
        lq::engine::resetDevice();
        // Set after the reset, so the reset cannot undo it.
        lq::engine::deviceSettings().dataDir = dir_.path();
    }
    void TearDown() override { lq::engine::resetDevice(); }

    TempDir dir_;
};

TEST_F(ApplicationTest, DefaultsDescribeAReachableEnglishAndroidPhone) {
    EXPECT_EQ(Application::platform(), lq::RuntimePlatform::Android);
    EXPECT_EQ(Application::identifier(), "com.lacquer.manicure");
    EXPECT_EQ(Application::systemLanguage(), lq::SystemLanguage::English);
    EXPECT_NE(Application::internetReachability(), lq::NetworkReachability::NotReachable);
    EXPECT_EQ(Application::systemMemorySize(), 4096);
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(Application::operatingSystem().rfind("Android OS ", 0), 0u);
    EXPECT_EQ(Application::sleepTimeout(), Application::kSystemSleepSetting);
    EXPECT_FALSE(Application::isEditor());
    EXPECT_FALSE(lq::engine::quitRequested());
}

TEST_F(ApplicationTest, OpenUrlLogsAndKeepsTheLatestAddresses) {
    lq::log::Capture capture;
    // Three more than are kept: addresses 0, 1 and 2 are dropped from the list, so the oldest one
    // left is 3. The log still has a line for each.
    const size_t opened = lq::engine::kKeptUrls + 3;
    for (size_t i = 0; i < opened; ++i) Application::openURL("https://example.com/" + std::to_string(i));
    EXPECT_TRUE(capture.contains("open url: https://example.com/0"));
    EXPECT_EQ(capture.lines().size(), opened);
    const auto urls = lq::engine::openedUrls();
    ASSERT_EQ(urls.size(), lq::engine::kKeptUrls);
    EXPECT_EQ(urls.front(), "https://example.com/3");
    EXPECT_EQ(urls.back(), "https://example.com/" + std::to_string(opened - 1));
}

TEST_F(ApplicationTest, QuitOnlyRaisesTheRequest) {
    Application::quit();
    // The call returns and leaves only a flag behind; stopping is up to whoever reads it, and a
    // reset clears it.
    EXPECT_TRUE(lq::engine::quitRequested());
    lq::engine::resetDevice();
    EXPECT_FALSE(lq::engine::quitRequested());
}

TEST_F(ApplicationTest, TemporaryCacheIsAFolderUnderTheDataFolder) {
    const fs::path cache = Application::temporaryCachePath();
    EXPECT_EQ(cache.parent_path(), dir_.path());
    EXPECT_TRUE(fs::is_directory(cache));
}

TEST_F(ApplicationTest, WriteAllBytesReplacesTheWholeFileOrNothing) {
    struct Case {
        const char* name;
        const char* file;  // under the test folder
        const char* before;  // null: no file there yet
        std::string bytes;
        bool ok;
    };
    // The second case would catch writing over the old bytes in place, which would leave "newuch
    // longer old picture". The last one shows that a missing folder is an error and is not
    // created.
    const Case cases[] = {
        {"new file", "shared img.png", nullptr, "PNG data", true},
        {"shorter content replaces a longer file", "shared img.png", "a much longer old picture", "new", true},
        {"empty content", "shared img.png", "old", "", true},
        {"missing folder", "missing/shared img.png", nullptr, "PNG data", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path file = dir.path() / c.file;
        if (c.before) writeFile(file, c.before);
        // Made after the old file is written, so it holds only what writeAllBytes logs: nothing on
        // success, one line naming the file on failure.
        lq::log::Capture capture;
        const auto* data = reinterpret_cast<const uint8_t*>(c.bytes.data());
        EXPECT_EQ(Application::writeAllBytes(file.string(), {data, c.bytes.size()}), c.ok);
        if (c.ok) {
            EXPECT_EQ(readFile(file), c.bytes);
            EXPECT_TRUE(capture.lines().empty());
        } else {
            EXPECT_FALSE(fs::exists(file));
            ASSERT_EQ(capture.lines().size(), 1u);
            EXPECT_NE(capture.lines()[0].text.find(file.string()), std::string::npos);
        }
        // The temporary name must be gone whether the write succeeded or failed.
        EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
    }
}

TEST_F(ApplicationTest, WriteAllBytesKeepsTheOldFileWhenTheRenameFails) {
    const fs::path target = dir_.path() / "picture";
    // The bytes can be written to the temporary file beside the target, so the failure comes only
    // at the last step, the rename. This checks the clean-up on that path as well as the untouched
    // target.
    fs::create_directories(target / "inside");  // a non-empty folder cannot be replaced by a file
    lq::log::Capture capture;
    const uint8_t bytes[] = {1, 2, 3};
    EXPECT_FALSE(Application::writeAllBytes(target.string(), bytes));
    EXPECT_TRUE(fs::is_directory(target / "inside"));
    EXPECT_FALSE(fs::exists(target.string() + ".tmp"));
    EXPECT_TRUE(capture.contains("rename"));
}

}  // namespace
