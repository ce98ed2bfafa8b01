#pragma once
// The key-value preferences store: integers, floats and strings by key.
//
// Contract
// - Main thread only.
// - Each key holds one value of one kind; a read of another kind (getInt on a string key)
//   returns the default. Absent keys read the default (0, 0.0f, "").
// - Every write is committed before it returns: a process killed right after a set* call
//   keeps the value. save() exists for callers that ask for it; it has nothing left to do.
// - A damaged store never reaches the game: it is set aside at start and a fresh one used.
// - Before the engine installs its store (unit tests), an in-memory store serves.
// - Writes made while a PrefsBatch lives are committed together when it ends: a process
//   killed before then keeps none of them, after it all of them. Batches nest; the outermost
//   one commits. A batch never outlives the callback that made it.
#include <string>
#include <string_view>

namespace lq {

class PlayerPrefs {
public:
    static int getInt(std::string_view key, int defaultValue = 0);
    static void setInt(std::string_view key, int value);
    static float getFloat(std::string_view key, float defaultValue = 0.0f);
    static void setFloat(std::string_view key, float value);
    static std::string getString(std::string_view key, std::string_view defaultValue = {});
    static void setString(std::string_view key, std::string_view value);
    static bool hasKey(std::string_view key);
    static void deleteKey(std::string_view key);
    static void deleteAll();
    static void save();
};

// Keeps writes that only make sense together (coins paid and the level they pay for)
// together: see the contract above.
class PrefsBatch {
public:
    PrefsBatch();
    ~PrefsBatch();
    PrefsBatch(const PrefsBatch&) = delete;
    PrefsBatch& operator=(const PrefsBatch&) = delete;
};

}  // namespace lq
