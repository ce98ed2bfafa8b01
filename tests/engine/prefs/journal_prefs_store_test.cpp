/*
 * Checks a preference store that passes its work to an inner store and notes each change as a JSON
 * line in a journal file. One test installs it behind PlayerPrefs and compares the whole journal,
 * in order, after the store has been uninstalled. The other calls the store directly with a
 * journal path that cannot be opened.
 */
#include "engine/prefs/JournalPrefsStore.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/temp_dir.h"
#include "platform/log.h"
#include "platform/prefs.h"

namespace {

using lq::engine::JournalPrefsStore;
using lq::engine::MemoryPrefsStore;
using lq::engine::PrefValue;

// getline drops the line ends, and a final newline adds no empty entry, so the result has one
// entry for each journal line.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The journal is what the kill tool reads: each write before it is made, one commit line for
// each write outside a batch and one for a whole batch, values in their kinds.
TEST(JournalPrefsStore, TellsEachWriteAndEachCommit) {
    lq::test::TempDir dir;
    const auto journal = dir.path() / "journal.jsonl";
    lq::engine::installPrefsStore(std::make_unique<JournalPrefsStore>(std::make_unique<MemoryPrefsStore>(), journal));
    lq::PlayerPrefs::setInt("levelName1", 2);
    {
        // The batch ends at the closing brace, which is where the one commit line for its three
        // changes comes from.
        lq::PrefsBatch batch;
        lq::PlayerPrefs::setFloat("volume", 0.5f);
        lq::PlayerPrefs::setString("revenue_add", "0.01");
        lq::PlayerPrefs::deleteKey("rateus");
    }
    lq::PlayerPrefs::deleteAll();
    EXPECT_FALSE(lq::PlayerPrefs::hasKey("levelName1"));
    // Uninstalling comes before the read and must add no line of its own: the journal ends with
    // the commit of eraseAll.
    lq::engine::installPrefsStore(nullptr);
    EXPECT_EQ(linesOf(lq::test::readFile(journal)),
              (std::vector<std::string>{
                  R"({"int":2,"put":"levelName1"})", R"({"commit":true})",
                  R"({"float":0.5,"put":"volume"})", R"({"put":"revenue_add","string":"0.01"})",
                  R"({"erase":"rateus"})", R"({"commit":true})",
                  R"({"eraseAll":true})", R"({"commit":true})",
              }));
}

// The capture is in place before the store is built, so it sees the error of the constructor. The
// put that follows must not log a second one, and its value must still reach the inner store.
TEST(JournalPrefsStore, AJournalThatCannotBeOpenedIsOneErrorAndTheStoreStillWorks) {
    lq::test::TempDir dir;
    lq::log::Capture capture;
    JournalPrefsStore store(std::make_unique<MemoryPrefsStore>(), dir.path() / "no folder" / "journal.jsonl");
    store.put("totalCoin", 150);
    EXPECT_EQ(store.find("totalCoin"), PrefValue(150));
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_NE(capture.lines()[0].text.find("cannot open the journal"), std::string::npos);
}

}  // namespace
