#pragma once
// Control of the AdMob stand-in, for tests and the desktop front ends.
//
// Contract: deliverAppState runs every subscribed handler on the calling thread, which
// plays the part of the SDK's own thread; callable from any thread.
#include "platform/sdk/admob.h"

namespace lq::admob {

void deliverAppState(AppState state);

}  // namespace lq::admob
