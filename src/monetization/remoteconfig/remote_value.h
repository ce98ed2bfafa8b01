#pragma once
// A remote-config answer: the value and where it came from.
#include <cstdint>
#include <string_view>

namespace monetization {

// Numbered as the Firebase SDK numbers its value sources, so one converts by number.
enum class FetchSource : int32_t {
    StaticValue = 0,   // no value anywhere: the type's zero value
    RemoteValue = 1,   // fetched from the server
    DefaultValue = 2,  // a registered default
};

// "StaticValue", "RemoteValue", "DefaultValue".
std::string_view fetchSourceName(FetchSource source);

template <class T> class RemoteValue {
public:
    RemoteValue(T value, FetchSource source) : value_(std::move(value)), source_(source) {}
    const T& value() const { return value_; }
    FetchSource source() const { return source_; }

private:
    T value_;
    FetchSource source_;
};

}  // namespace monetization
