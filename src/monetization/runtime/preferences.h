#pragma once
// The runtime's facts kept across launches, each a typed view of one key of the
// preferences store (platform/prefs.h). The keys and encodings are those already stored on
// devices: bools as the integers 1/0, 64-bit integers as decimal text.
//
// Contract
// - Main thread only (as the store). Nothing is cached: every get and set goes to the store.
// - get() of a key never written reads the type's zero value (false, 0, 0.0f, "").
//   bool: stored integer > 0. int64_t: the stored text as a whole decimal number, else 0.
//   Other types read their default value and set() writes nothing.
#include <charconv>
#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/prefs.h"

namespace monetization::MonetizationPreferences {

template <class T> class Preferences {
public:
    explicit Preferences(std::string key) : key_(std::move(key)) {}

    const std::string& key() const { return key_; }

    T get() const {
        using lq::PlayerPrefs;
        if constexpr (std::is_same_v<T, bool>) return PlayerPrefs::getInt(key_) > 0;
        else if constexpr (std::is_same_v<T, int>) return PlayerPrefs::getInt(key_);
        else if constexpr (std::is_same_v<T, float>) return PlayerPrefs::getFloat(key_);
        else if constexpr (std::is_same_v<T, std::string>) return PlayerPrefs::getString(key_);
        else if constexpr (std::is_same_v<T, int64_t>) return parseInt64(PlayerPrefs::getString(key_));
        else return T{};
    }

    void set(const T& value) const {
        using lq::PlayerPrefs;
        if constexpr (std::is_same_v<T, bool>) PlayerPrefs::setInt(key_, value ? 1 : 0);
        else if constexpr (std::is_same_v<T, int>) PlayerPrefs::setInt(key_, value);
        else if constexpr (std::is_same_v<T, float>) PlayerPrefs::setFloat(key_, value);
        else if constexpr (std::is_same_v<T, std::string>) PlayerPrefs::setString(key_, value);
        else if constexpr (std::is_same_v<T, int64_t>) PlayerPrefs::setString(key_, std::to_string(value));
    }

private:
    static int64_t parseInt64(const std::string& text) {
        int64_t value = 0;
        const char* end = text.data() + text.size();
        auto [ptr, ec] = std::from_chars(text.data(), end, value);
        return ec == std::errc() && ptr == end ? value : 0;
    }

    std::string key_;
};

inline const Preferences<bool> PrivacyPolicy{"PFPrefs_PrivacyPolicy"};
inline const Preferences<bool> HasUserConsent{"PFPrefs_HasUserConsent"};
inline const Preferences<bool> PersonalizedAds{"PFPrefs_PersonalizedAds"};
inline const Preferences<bool> ConsentEuropeanArea{"PFPrefs_ConsentEuropeanArea"};
inline const Preferences<int> SessionCount{"PFPrefs_SessionCount"};

}  // namespace monetization::MonetizationPreferences
