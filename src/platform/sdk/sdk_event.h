#pragma once
// A callback list of an SDK: handlers subscribed from any thread, raised on the SDK's own
// thread in subscription order.
//
// Contract
// - subscribe/unsubscribe from any thread; a handler removed while the event is being
//   raised may still receive that one call.
// - raise() calls each handler outside the lock, so a handler may subscribe or unsubscribe.
#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace lq {

template <class... Args>
class SdkEvent {
public:
    using Handler = std::function<void(Args...)>;
    using Token = uint64_t;  // 0 is never a subscription

    Token subscribe(Handler handler) {
        std::lock_guard lock(mutex_);
        handlers_.emplace_back(++last_, std::move(handler));
        return last_;
    }
    void unsubscribe(Token token) {
        std::lock_guard lock(mutex_);
        std::erase_if(handlers_, [token](const auto& h) { return h.first == token; });
    }
    void clear() {
        std::lock_guard lock(mutex_);
        handlers_.clear();
    }
    void raise(const Args&... args) const {
        std::vector<std::pair<Token, Handler>> snapshot;
        {
            std::lock_guard lock(mutex_);
            snapshot = handlers_;
        }
        for (const auto& [token, handler] : snapshot) handler(args...);
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<Token, Handler>> handlers_;
    Token last_ = 0;
};

}  // namespace lq
