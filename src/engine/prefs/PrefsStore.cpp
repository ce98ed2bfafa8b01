/*
 * Forwards the PlayerPrefs statics to one active store held in a function-local slot. Getters go
 * through read(), which turns an absent key or a value of another kind into the caller's default;
 * setters pass the value on with its kind. PrefsBatch forwards begin() and commit() for the
 * outermost batch alone.
 */
#include "engine/prefs/PrefsStore.h"

#include "engine/prefs/MemoryPrefsStore.h"
#include "platform/prefs.h"

namespace lq {
namespace engine {
namespace {

std::unique_ptr<PrefsStore>& activeSlot() {
    static std::unique_ptr<PrefsStore> store = std::make_unique<MemoryPrefsStore>();
    return store;
}

}  // namespace

void installPrefsStore(std::unique_ptr<PrefsStore> store) {
    activeSlot() = store ? std::move(store) : std::make_unique<MemoryPrefsStore>();
}

PrefsStore& activePrefsStore() { return *activeSlot(); }

}  // namespace engine

namespace {

template <class T>
T read(std::string_view key, T defaultValue) {
    auto value = engine::activePrefsStore().find(key);
    if (!value) return defaultValue;
    // Kinds are not converted: an int 3 read through getFloat() gives the default, not 3.0.
    const T* typed = std::get_if<T>(&*value);
    return typed ? *typed : defaultValue;
}

}  // namespace

int PlayerPrefs::getInt(std::string_view key, int defaultValue) { return read(key, defaultValue); }

void PlayerPrefs::setInt(std::string_view key, int value) { engine::activePrefsStore().put(key, value); }

float PlayerPrefs::getFloat(std::string_view key, float defaultValue) { return read(key, defaultValue); }

void PlayerPrefs::setFloat(std::string_view key, float value) { engine::activePrefsStore().put(key, value); }

std::string PlayerPrefs::getString(std::string_view key, std::string_view defaultValue) {
    return read(key, std::string(defaultValue));
}

void PlayerPrefs::setString(std::string_view key, std::string_view value) {
    engine::activePrefsStore().put(key, std::string(value));
}

bool PlayerPrefs::hasKey(std::string_view key) { return engine::activePrefsStore().find(key).has_value(); }

void PlayerPrefs::deleteKey(std::string_view key) { engine::activePrefsStore().erase(key); }

void PlayerPrefs::deleteAll() { engine::activePrefsStore().eraseAll(); }

// Nothing to flush: stores that persist have made a write outside a batch durable when it returns.
void PlayerPrefs::save() {}

namespace {
int batchDepth = 0;  // main thread only, like the store
}  // namespace

PrefsBatch::PrefsBatch() {
    // Two nested batches count 0, 1, 2, 1, 0: the step up from 0 calls begin(), the return to 0
    // commit().
    if (batchDepth++ == 0) engine::activePrefsStore().begin();
}

PrefsBatch::~PrefsBatch() {
    if (--batchDepth == 0) engine::activePrefsStore().commit();
}

}  // namespace lq
