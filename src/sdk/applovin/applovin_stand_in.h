#pragma once
// Control of the AppLovin MAX stand-in, for tests and the program's SDK settings.
//
// Contract: callable from any thread except the stand-in's own.
namespace lq::sdk::ads {
struct NetworkBehaviour;
}

namespace lq::applovin {

// The "applovin" section of the settings in force from now on.
void setApplovinBehaviour(const sdk::ads::NetworkBehaviour& behaviour);
// A fresh SDK: nothing pending, no ad loaded or created, the loads' outcomes from their
// first turn; every subscriber of its events is dropped.
void resetApplovin();

}  // namespace lq::applovin
