#pragma once
// An argument-less event that components subscribe to while they are enabled (the brush
// events of the paint surfaces).
//
// Contract
// - Main thread only. Handlers run in subscription order. A handler may subscribe or
//   unsubscribe during a raise; the change applies from the next raise.
// - An exception from a handler reaches the raiser; the remaining handlers do not run.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace painting {

class ToolEvent {
public:
    using Token = std::uint64_t;  // 0 is never a subscription

    Token subscribe(std::function<void()> handler) {
        handlers_.push_back({++last_, std::move(handler)});
        return last_;
    }
    void unsubscribe(Token token) {
        std::erase_if(handlers_, [token](const Entry& e) { return e.token == token; });
    }
    void raise() const {
        const std::vector<Entry> now = handlers_;  // handlers may change the list
        for (const Entry& e : now) e.handler();
    }
    int count() const { return static_cast<int>(handlers_.size()); }

private:
    struct Entry {
        Token token;
        std::function<void()> handler;
    };
    std::vector<Entry> handlers_;
    Token last_ = 0;
};

}  // namespace painting
