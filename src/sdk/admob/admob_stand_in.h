#pragma once
// Control of the AdMob stand-in, for tests and the desktop front ends.
//
// Contract
// - deliverAppState runs every subscribed handler on the calling thread, which plays the
//   part of the SDK's own thread; callable from any thread.
// - reportAppState records the change and delivers it on the stand-in's own thread
//   (sdkThread), as the SDK does when the app goes to the background and back.
#include "platform/sdk/admob.h"

namespace lq::sdk {
class Worker;
namespace ads {
struct NetworkBehaviour;
}
}  // namespace lq::sdk

namespace lq::admob {

void deliverAppState(AppState state);
void reportAppState(AppState state);

// The stand-in's own thread, where its callbacks run.
sdk::Worker& sdkThread();

// The "admob" section of the settings in force from now on.
void setAdmobBehaviour(const sdk::ads::NetworkBehaviour& behaviour);
// A fresh SDK: nothing pending, the loads' outcomes from their first turn.
void resetAdmob();

}  // namespace lq::admob
