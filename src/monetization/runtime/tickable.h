#pragma once
// The per-frame entry of the runtime's services.
//
// Contract: tick() is called once per frame on the main thread by the runtime's host, with
// the frame's durations; services never read the engine's clock themselves.
namespace monetization {

struct FrameTime {
    float deltaTime = 0.0f;          // scaled by the game's time scale, seconds
    float unscaledDeltaTime = 0.0f;  // real seconds
};

class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void tick(const FrameTime& frame) = 0;
};

}  // namespace monetization
