/*
 * Runs one table of writes through the static PlayerPrefs calls on each kind of store and checks
 * what every typed read gives afterwards. A value read as another kind gives the caller's default,
 * so each case is read as int, float and string as well as asked for by key. The calls go to
 * whichever store was installed last, so a test installs its own first and leaves an empty one
 * behind. A store that persists is also reopened from the same folder and has to give the same
 * reads.
 */
#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>

#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "engine/temp_dir.h"
#include "platform/prefs.h"

namespace {

namespace fs = std::filesystem;
using lq::PlayerPrefs;
using lq::engine::installPrefsStore;

// What reading "k" gives, each read with a default that no case writes.
struct Reads {
    // A case names only the fields its write changes. The int cases leave f and s at their
    // defaults, which states that an int is not readable as a float or a string.
    int i = 7;
    float f = 0.5f;
    std::string s = "unset";
    bool has = false;
};

struct KindCase {
    const char* name;
    // Held as a function because it has to run after the store is installed, not while the table
    // is built.
    std::function<void()> write;
    Reads expected;
};

// The length is given because a string made from the bare literal would end at the zero byte and
// hold just "a".
const std::string kWithZeroByte("a\0b", 3);

const KindCase kKindCases[] = {
    {"absent", [] {}, {}},
    {"int", [] { PlayerPrefs::setInt("k", -42); }, {.i = -42, .has = true}},
    {"smallest int", [] { PlayerPrefs::setInt("k", INT_MIN); }, {.i = INT_MIN, .has = true}},
    {"largest int", [] { PlayerPrefs::setInt("k", INT_MAX); }, {.i = INT_MAX, .has = true}},
    {"float", [] { PlayerPrefs::setFloat("k", 2.25f); }, {.f = 2.25f, .has = true}},
    {"negative zero", [] { PlayerPrefs::setFloat("k", -0.0f); }, {.f = -0.0f, .has = true}},
    {"subnormal float",
     [] { PlayerPrefs::setFloat("k", std::numeric_limits<float>::denorm_min()); },
     {.f = std::numeric_limits<float>::denorm_min(), .has = true}},
    {"NaN", [] { PlayerPrefs::setFloat("k", NAN); }, {.f = NAN, .has = true}},
    {"string", [] { PlayerPrefs::setString("k", "pink \u2728"); }, {.s = "pink \u2728", .has = true}},
    {"empty string is a value", [] { PlayerPrefs::setString("k", ""); }, {.s = "", .has = true}},
    {"string with a zero byte", [] { PlayerPrefs::setString("k", kWithZeroByte); },
     {.s = kWithZeroByte, .has = true}},
    {"a later kind replaces the earlier",
     [] {
         PlayerPrefs::setInt("k", 5);
         PlayerPrefs::setString("k", "five");
     },
     {.s = "five", .has = true}},
    {"deleteKey",
     [] {
         PlayerPrefs::setInt("k", 5);
         PlayerPrefs::deleteKey("k");
     },
     {}},
    {"deleteAll",
     [] {
         PlayerPrefs::setInt("k", 5);
         // The second key shows that deleteAll clears more than "k"; expectReads looks for it
         // after every case.
         PlayerPrefs::setInt("other", 6);
         PlayerPrefs::deleteAll();
     },
     {}},
};

// Comparing bits tells -0.0 from 0.0, which == would call equal. NaN is set apart, so two NaNs
// match whatever their bits.
bool sameFloat(float a, float b) {
    return std::isnan(a) ? std::isnan(b) : std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}

void expectReads(const Reads& expected) {
    // The defaults passed here have to equal those in Reads, or the cases that leave a field alone
    // would fail.
    EXPECT_EQ(PlayerPrefs::getInt("k", 7), expected.i);
    const float f = PlayerPrefs::getFloat("k", 0.5f);
    EXPECT_TRUE(sameFloat(f, expected.f)) << f << " vs " << expected.f;
    EXPECT_EQ(PlayerPrefs::getString("k", "unset"), expected.s);
    EXPECT_EQ(PlayerPrefs::hasKey("k"), expected.has);
    EXPECT_FALSE(PlayerPrefs::hasKey("other"));
}

struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<lq::engine::PrefsStore>(const fs::path& dir)> open;
    bool persists;
};

// gtest finds this by argument type and uses it to name the parameter in messages instead of
// dumping its bytes.
void PrintTo(const StoreKind& kind, std::ostream* out) { *out << kind.name; }

class PlayerPrefsKinds : public testing::TestWithParam<StoreKind> {
protected:
    // Gives up the test's store so that none of its values reach the next test.
    void TearDown() override { installPrefsStore(nullptr); }
};

TEST_P(PlayerPrefsKinds, ReadEachKindOrTheDefault) {
    for (const KindCase& c : kKindCases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case keeps the values of one case out of the next.
        lq::test::TempDir dir;
        installPrefsStore(GetParam().open(dir.path()));
        c.write();
        expectReads(c.expected);
        if (GetParam().persists) {
            // Without this the second open would run while the old store is still installed, since
            // the argument is evaluated before the call.
            installPrefsStore(nullptr);
            installPrefsStore(GetParam().open(dir.path()));
            SCOPED_TRACE("reopened");
            expectReads(c.expected);
        }
    }
}

TEST_P(PlayerPrefsKinds, AbsentKeysReadZeroValues) {
    lq::test::TempDir dir;
    installPrefsStore(GetParam().open(dir.path()));
    EXPECT_EQ(PlayerPrefs::getInt("levelName"), 0);
    EXPECT_EQ(PlayerPrefs::getFloat("levelName"), 0.0f);
    EXPECT_EQ(PlayerPrefs::getString("levelName"), "");
}

INSTANTIATE_TEST_SUITE_P(
    Stores, PlayerPrefsKinds,
    testing::Values(StoreKind{"Memory", [](const fs::path&) { return std::make_unique<lq::engine::MemoryPrefsStore>(); },
                              false},
                    StoreKind{"Sqlite", lq::engine::openPrefsStore, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrefsStoreInstall, NullPutsAnEmptyMemoryStoreBack) {
    lq::test::TempDir dir;
    installPrefsStore(lq::engine::openPrefsStore(dir.path()));
    PlayerPrefs::setInt("candy", 3);
    installPrefsStore(nullptr);
    EXPECT_FALSE(PlayerPrefs::hasKey("candy"));
    // The new store has to take writes as well as start empty.
    PlayerPrefs::setInt("candy", 4);
    EXPECT_EQ(PlayerPrefs::getInt("candy"), 4);
    // There is no fixture to tear down here, so the test clears its own value.
    installPrefsStore(nullptr);
}

}  // namespace
