#pragma once
// The saved progress rules: the first-run values and the two progress steps.
//
// Contract
// - Main thread only (they read and write the preferences store).
// - "levelName" and "levelName1" never pass kMatchingLevelCount and "candy" never passes
//   kSpecialLevelCount through these steps, so the level name tables can be indexed by
//   them; a value already out of range (written elsewhere) is left as it is.

inline constexpr int kMatchingLevelCount = 34;
inline constexpr int kSpecialLevelCount = 27;

// On a store without "levelName1" (any value counts as present): writes "candy" = 1,
// "levelName" = 1, "levelName1" = 1, in that order. Otherwise changes nothing.
void writeFirstRunProgress();

// "levelName" + 1 if it is below kMatchingLevelCount; then, on its own, the same for
// "levelName1".
void advanceMatchingProgress();

// The skip reward's step: "levelName" + 1 if below kMatchingLevelCount, with 1 stored under
// "MatchingPlay" + the new number; then, on its own, "levelName1" + 1 if below the count.
void skipMatchingProgress();

// "candy" + 1 if it is below kSpecialLevelCount.
void advanceSpecialProgress();
