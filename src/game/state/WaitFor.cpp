/*
 * Runs an action after a delay as a coroutine on a component, with the wait taken from a
 * per-duration cache or built afresh.
 */
#include "game/state/WaitFor.h"

#include <utility>

namespace {

// Both parameters are by value so that the coroutine owns them; references could dangle once
// Invoke has returned.
lq::Routine waitThenRun(lq::WaitSeconds wait, std::function<void()> action) {
    co_await wait;
    action();
}

}  // namespace

WaitFor::Dictionary& WaitFor::dictionary() {
    static Dictionary waits;
    return waits;
}

const lq::WaitSeconds& WaitFor::Seconds(float seconds) {
    // try_emplace leaves an existing entry untouched, and rehashing an unordered_map does not move
    // its elements.
    return dictionary().try_emplace(seconds, lq::WaitSeconds{seconds}).first->second;
}

lq::RoutineHandle Lacquer_HelperFunctions::Invoke(lq::Component& owner, std::function<void()> action,
                                                  float time, bool useCachedYields) {
    const lq::WaitSeconds wait = useCachedYields ? WaitFor::Seconds(time) : lq::WaitSeconds{time};
    return owner.startRoutine(waitThenRun(wait, std::move(action)));
}
