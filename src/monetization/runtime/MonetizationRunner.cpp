/*
 * Drives the runtime from engine callbacks: start() fixes the tick list and subscribes to
 * app-state changes, update() ticks the list in order, and onDestroy() undoes the subscription.
 * The connectivity check and app-open request are stored outside the instance, so they can be set
 * before a host exists.
 */
#include "monetization/runtime/MonetizationRunner.h"

#include <atomic>

#include "monetization/remoteconfig/remote_config_manager.h"
#include "monetization/runtime/delayed_actions.h"
#include "monetization/runtime/dispatcher.h"
#include "monetization/runtime/logger.h"
#include "platform/time.h"

namespace monetization {
namespace {

MonetizationRunner::ConnectivityCheck gConnectivityCheck = nullptr;
// Read on the main thread by the queued attempt; written at start-up.
std::atomic<void (*)()> gShowAppOpen{nullptr};

void showAppOpen() {
    // Loads once, so the null test and the call use the same pointer even if another thread stores
    // a new one between them.
    if (auto request = gShowAppOpen.load()) request();
}

}  // namespace

void MonetizationRunner::describe(lq::TypeBuilder<MonetizationRunner>&) {}

MonetizationRunner* MonetizationRunner::create() {
    return lq::GameObject::create(kObjectName).addComponent<MonetizationRunner>();
}

void MonetizationRunner::setConnectivityCheck(ConnectivityCheck check) { gConnectivityCheck = check; }
void MonetizationRunner::setAppOpenRequest(void (*request)()) { gShowAppOpen.store(request); }

void MonetizationRunner::start() {
    // Order matters: actions run by the dispatcher's tick come before the delayed actions' tick in
    // the same frame.
    tickables_.push_back(&ThreadDispatcher::getTickable());
    tickables_.push_back(&DelayedActionManager::getTickable());
    // Asked only here, so a check set after start() has no effect on this host.
    if (gConnectivityCheck)
        if (ITickable* connectivity = gConnectivityCheck()) tickables_.push_back(connectivity);
    tickablesCount_ = tickables_.size();
    lq::GameObject::dontDestroyOnLoad(gameObject());
    appStateToken_ = lq::admob::AppStateEventNotifier::subscribe(&MonetizationRunner::onAppStateChanged);
}

void MonetizationRunner::update() {
    const FrameTime frame{lq::Time::deltaTime(), lq::Time::unscaledDeltaTime()};
    for (size_t i = 0; i < tickablesCount_; ++i) tickables_[i]->tick(frame);
}

void MonetizationRunner::onDestroy() {
    RemoteConfigManager::dispose();
    lq::admob::AppStateEventNotifier::unsubscribe(appStateToken_);
}

void MonetizationRunner::onApplicationFocus(bool focused) {
    Message::log(Tag::AppCycle, std::string("OnApplicationFocus : ") + (focused ? "True" : "False"));
    OnAppFocus.raise(focused);
}

// Runs on the SDK's thread, so it only logs and queues. The request is looked up when the queued
// action runs, not now.
void MonetizationRunner::onAppStateChanged(lq::admob::AppState state) {
    Message::log(Tag::Admob, "AppStateChanged: " + std::string(lq::admob::appStateName(state)));
    // A function pointer: the queued action needs no allocation.
    if (state == lq::admob::AppState::Foreground) ThreadDispatcher::enqueue(&showAppOpen);
}

}  // namespace monetization
