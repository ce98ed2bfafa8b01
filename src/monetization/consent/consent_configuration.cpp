/*
 * Fills the consent settings from named configuration entries.
 */
#include "monetization/consent/consent_configuration.h"

namespace monetization {

void readConfiguration(ConfigReader& r, ConsentConfiguration& c) {
    r.read("PauseTimeScale", c.PauseTimeScale);
    r.read("MuteAudioListener", c.MuteAudioListener);
    // The bounds 0 and 2 are the first and last DebugGeography values.
    r.readEnum("Geography", c.Geography, 0, 2);
    r.read("DeviceIds", c.DeviceIds);
}

}  // namespace monetization
