// The stand-ins' records: one JSON line per call or callback, with the clock, in memory and
// in one file per SDK; lines from several threads stay whole.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "sdk/common/clock.h"
#include "sdk/common/records.h"
#include "engine/temp_dir.h"
#include "platform/log.h"

namespace lq::sdk {
namespace {

// Writes records through recordCall and recordCallback and reads them back, both through Records
// and from the files on disk. Records::setFolder begins a new run: it sets where lines go and
// forgets the earlier ones. Folder and clock are global, so the fixture gives each test a
// temporary folder and afterwards resets both.
std::vector<std::string> fileLines(const std::filesystem::path& file) {
    std::istringstream in(test::readFile(file));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class RecordsTest : public ::testing::Test {
protected:
    void SetUp() override { Records::setFolder(dir_.path() / "records"); }
    void TearDown() override {
        // Lets go of the folder while dir_ still exists, since members are destroyed only after
        // TearDown.
        Records::setFolder({});
        SdkClock::undrive();
    }
    test::TempDir dir_;
};

TEST_F(RecordsTest, ALineCarriesTheClockTheSdkTheNameAndTheFieldsInOrder) {
    // Sets frame, time and real time by hand, so that the start of each line can be compared
    // exactly.
    SdkClock::publish({12, 0.2, 0.25});
    recordCall("admob", "loadInterstitial", {{"adUnitId", "unit-1"}, {"extras", {{"npa", "1"}}}});
    recordCallback("admob", "onAdLoaded");
    const std::vector<std::string> lines = Records::lines("admob");
    ASSERT_EQ(lines.size(), 2u);
    // Comparing the whole string fixes the order of the fields as well as their values: clock
    // first, then the SDK, the name and the caller's own fields.
    EXPECT_EQ(lines[0],
              R"({"frame":12,"time":0.2,"realTime":0.25,"sdk":"admob","call":"loadInterstitial",)"
              R"("adUnitId":"unit-1","extras":{"npa":"1"}})");
    EXPECT_EQ(lines[1], R"({"frame":12,"time":0.2,"realTime":0.25,"sdk":"admob","callback":"onAdLoaded"})");
    EXPECT_EQ(fileLines(dir_.path() / "records" / "admob.jsonl"), lines);
    EXPECT_TRUE(Records::contains("admob", R"("callback":"onAdLoaded")"));
    EXPECT_FALSE(Records::contains("applovin", "onAdLoaded"));
}

TEST_F(RecordsTest, ANewRunReplacesTheFilesAndForgetsTheLines) {
    recordCall("firebase", "remoteConfig.fetch");
    // Naming the same folder again still counts as a new run: firebase.jsonl ends up with the one
    // later line, not two.
    Records::setFolder(dir_.path() / "records");
    EXPECT_TRUE(Records::lines("firebase").empty());
    recordCall("firebase", "remoteConfig.activate");
    const auto lines = fileLines(dir_.path() / "records" / "firebase.jsonl");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("remoteConfig.activate"), std::string::npos);
}

// With a folder the lines are only in the file; without one, or when it cannot be written,
// they are kept in memory, and read back the same either way.
TEST_F(RecordsTest, LinesWithoutAFileAreKeptInMemory) {
    test::writeFile(dir_.path() / "plain", "not a folder");
    // The second path lies beneath a plain file, so no folder can be made there and the lines have
    // to stay in memory, as they do with the empty path.
    for (const std::filesystem::path& folder : {std::filesystem::path{}, dir_.path() / "plain" / "records"}) {
        SCOPED_TRACE(folder.string());
        log::Capture quiet;
        Records::setFolder(folder);
        recordCall("adjust", "trackEvent", {{"token", "abc"}});
        recordCallback("adjust", "onEventSuccess");
        const std::vector<std::string> lines = Records::lines("adjust");
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_NE(lines[1].find("onEventSuccess"), std::string::npos);
        EXPECT_TRUE(Records::contains("adjust", R"("token":"abc")"));
    }
}

TEST(RecordsThreaded, LinesFromSeveralThreadsAtOnceStayWholeAndAllArrive) {
    test::TempDir dir;
    Records::setFolder(dir.path());
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            // Each line carries its thread and index, and four threads of 200 make the 800
            // expected below.
            for (int i = 0; i < 200; ++i) recordCallback("applovin", "onAdRevenuePaid", {{"thread", t}, {"i", i}});
        });
    // All writers have to be done before the file is read, or lines could still be on their way.
    for (auto& thread : threads) thread.join();
    const auto lines = fileLines(dir.path() / "applovin.jsonl");
    EXPECT_EQ(lines.size(), 800u);
    // With exceptions turned off, parse gives a discarded value for bad JSON, so a line broken by
    // another thread fails the check without ending the test. Two lines run together would also
    // make the count fall short.
    for (const std::string& line : lines) EXPECT_FALSE(nlohmann::json::parse(line, nullptr, false).is_discarded());
    Records::setFolder({});
}

}  // namespace
}  // namespace lq::sdk
