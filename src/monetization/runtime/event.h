#pragma once
// A static-event style subscriber list: handlers run in subscription order.
//
// Contract
// - subscribe, unsubscribe and raise are callable from any thread, without a lock: each
//   change publishes a new list by compare-and-swap, and raise runs over the list it found,
//   so a handler may subscribe or unsubscribe (the change applies from the next raise).
// - Superseded lists are kept until the event is destroyed, so a raise on another thread
//   never reads a freed list; subscriptions are few (start-up, a form shown), so this stays
//   small.
// - Handlers run on the raising thread; an exception from a handler reaches the raiser and
//   the remaining handlers do not run.
#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

namespace monetization {

template <class... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = uint64_t;  // 0 is never a subscription

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() {
        for (const List* list = head_.load(); list;) {
            const List* previous = list->previous;
            delete list;
            list = previous;
        }
    }

    Token subscribe(Handler handler) {
        const Token token = next_.fetch_add(1, std::memory_order_relaxed);
        update([&](std::vector<Entry>& entries) { entries.push_back({token, handler}); });
        return token;
    }

    void unsubscribe(Token token) {
        update([&](std::vector<Entry>& entries) {
            std::erase_if(entries, [&](const Entry& e) { return e.token == token; });
        });
    }

    void raise(Args... args) const {
        const List* list = head_.load(std::memory_order_acquire);
        if (!list) return;
        for (const Entry& e : list->entries) e.handler(args...);
    }

private:
    struct Entry {
        Token token;
        Handler handler;
    };
    struct List {
        std::vector<Entry> entries;
        const List* previous;  // the list this one replaced
    };

    template <class Change> void update(Change change) {
        const List* old = head_.load(std::memory_order_acquire);
        while (true) {
            auto* next = new List{old ? old->entries : std::vector<Entry>{}, old};
            change(next->entries);
            if (head_.compare_exchange_weak(old, next, std::memory_order_acq_rel, std::memory_order_acquire)) return;
            delete next;  // never published; `old` now holds the current list
        }
    }

    std::atomic<const List*> head_{nullptr};
    std::atomic<Token> next_{1};
};

}  // namespace monetization
