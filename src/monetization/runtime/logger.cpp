/*
 * Turns a tag and a text into one line and passes it to a static method of the Android logger
 * class. The log methods differ only in the method name they give call(), and logException()
 * builds its text first and then goes through logError().
 */
#include "monetization/runtime/logger.h"

#include <cxxabi.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace monetization {

namespace {

// Indexed by Tag's numeric value, so the order must match the enum; the nullptr holds place 9 and
// keeps InAppReview at 10.
constexpr std::array<const char*, 13> kTagNames{
    "SDK",        "Admob",         "Applovin",    "Consent", "Firebase",   "Adjust",  "Appmetrica",
    "GameAnalytics", "CustomEvent", nullptr, "InAppReview", "Dispatcher", "AppCycle"};

}  // namespace

std::string tagName(Tag tag) {
    const auto index = static_cast<int32_t>(tag);
    if (index >= 0 && index < static_cast<int32_t>(kTagNames.size()) && kTagNames[index])
        return kTagNames[index];
    return std::to_string(index);
}

std::string exceptionTypeName(const std::exception& exception) {
    const char* mangled = typeid(exception).name();
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter. If it fails, the
    // mangled name is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    const auto colon = name.rfind("::");
    // For "std::out_of_range" the last "::" is at 3, so the name starts at 5.
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

MonetizationLoggerAndroid::MonetizationLoggerAndroid() : m_logger("com.plumfield.utils.Logger") {}

void MonetizationLoggerAndroid::call(const char* method, Tag tag, std::string_view message) {
    std::string line = "[" + tagName(tag) + "] ";
    line += message;
    m_logger.callStatic(method, line);
}

void MonetizationLoggerAndroid::log(Tag tag, std::string_view message) { call("logMessage", tag, message); }
void MonetizationLoggerAndroid::logWarning(Tag tag, std::string_view message) {
    call("logWarning", tag, message);
}
void MonetizationLoggerAndroid::logError(Tag tag, std::string_view message) { call("logError", tag, message); }

void MonetizationLoggerAndroid::logException(Tag tag, const std::exception& exception) {
    logError(tag, std::string("Exception > Message : ") + exception.what() +
                      ", StackTrace : " + exceptionTypeName(exception));
}

ILoggerService& Message::logger() {
    // Construction is thread-safe; if the constructor throws, the next call tries again.
    static MonetizationLoggerAndroid m_logger;
    return m_logger;
}

}  // namespace monetization
