#pragma once
// A static-event style subscriber list: handlers run in subscription order.
//
// Contract
// - subscribe, unsubscribe and raise are callable from any thread, without a lock: the
//   list is replaced by compare-and-swap, and raise runs over the list it found, so a
//   handler may subscribe or unsubscribe (the change applies from the next raise).
// - Handlers run on the raising thread; an exception from a handler reaches the raiser and
//   the remaining handlers do not run.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace monetization {

template <class... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = uint64_t;  // 0 is never a subscription

    Token subscribe(Handler handler) {
        const Token token = next_.fetch_add(1, std::memory_order_relaxed);
        update([&](List& list) { list.push_back({token, handler}); });
        return token;
    }

    void unsubscribe(Token token) {
        update([&](List& list) { std::erase_if(list, [&](const Entry& e) { return e.token == token; }); });
    }

    void raise(Args... args) const {
        auto list = list_.load();
        if (!list) return;
        for (const Entry& e : *list) e.handler(args...);
    }

private:
    struct Entry {
        Token token;
        Handler handler;
    };
    using List = std::vector<Entry>;

    template <class Change> void update(Change change) {
        auto old = list_.load();
        std::shared_ptr<const List> next;
        do {
            auto copy = old ? std::make_shared<List>(*old) : std::make_shared<List>();
            change(*copy);
            next = std::move(copy);
        } while (!list_.compare_exchange_weak(old, next));
    }

    std::atomic<std::shared_ptr<const List>> list_;
    std::atomic<Token> next_{1};
};

}  // namespace monetization
