#pragma once
// The runtime's tagged logger: every line reads "[" + tag name + "] " + text.
//
// Contract
// - Message's operations are callable from any thread; nothing is queued or filtered (the
//   UseLogs switch does not apply here).
// - Nothing is caught: a failure of the logger service reaches the caller.
// - The one service is MonetizationLoggerAndroid, created on first use of Message and kept
//   for the process; it hands each finished line to the Android class
//   "com.plumfield.utils.Logger" (platform/android_bridge.h).
#include <exception>
#include <string_view>

#include "monetization/runtime/tag.h"
#include "platform/android_bridge.h"

namespace monetization {

class ILoggerService {
public:
    virtual ~ILoggerService() = default;
    virtual void log(Tag tag, std::string_view message) = 0;
    virtual void logWarning(Tag tag, std::string_view message) = 0;
    virtual void logError(Tag tag, std::string_view message) = 0;
    virtual void logException(Tag tag, const std::exception& exception) = 0;
};

class MonetizationLoggerAndroid : public ILoggerService {
public:
    MonetizationLoggerAndroid();  // opens the Android class; throws BridgeError without it
    void log(Tag tag, std::string_view message) override;
    void logWarning(Tag tag, std::string_view message) override;
    void logError(Tag tag, std::string_view message) override;
    // Logs as an error: "Exception > Message : " + what() + ", StackTrace : " + trace. C++
    // exceptions carry no trace, so the trace names the exception's type instead.
    void logException(Tag tag, const std::exception& exception) override;

private:
    void call(const char* method, Tag tag, std::string_view message);
    lq::android::JavaClass m_logger;
};

class Message {
public:
    static void log(Tag tag, std::string_view message) { logger().log(tag, message); }
    static void logWarning(Tag tag, std::string_view message) { logger().logWarning(tag, message); }
    static void logError(Tag tag, std::string_view message) { logger().logError(tag, message); }
    static void logException(Tag tag, const std::exception& e) { logger().logException(tag, e); }

private:
    static ILoggerService& logger();
};

// The exception's type name, without namespaces ("out_of_range"), for log lines.
std::string exceptionTypeName(const std::exception& exception);

}  // namespace monetization
