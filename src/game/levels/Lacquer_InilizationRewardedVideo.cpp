#include "game/levels/Lacquer_InilizationRewardedVideo.h"

void Lacquer_InilizationRewardedVideo::describe(lq::TypeBuilder<Lacquer_InilizationRewardedVideo>&) {}
