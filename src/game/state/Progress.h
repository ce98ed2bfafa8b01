#pragma once
// The saved progress rules: the first-run values and the two progress steps.
//
// Contract
// - Main thread only (they read and write the preferences store).
// - "levelName" and "levelName1" never pass kMatchingLevelCount and "candy" never passes
//   kSpecialLevelCount through these steps, so the level name tables can be indexed by
//   them; a value already out of range (written elsewhere) waits for repairProgress.

inline constexpr int kMatchingLevelCount = 34;
inline constexpr int kSpecialLevelCount = 27;

// On a store without "levelName1" (any value counts as present): writes "candy" = 1,
// "levelName" = 1, "levelName1" = 1, in that order. Otherwise changes nothing.
void writeFirstRunProgress();

// A saved "levelName" or "levelName1" outside 1..kMatchingLevelCount, or "candy" outside
// 1..kSpecialLevelCount (a text reads as 0), is put back at the nearest end of its range with
// one warning line naming the key, what it held and what it holds now. Keys in range or never
// written are left alone.
void repairProgress();

// "levelName" + 1 if it is below kMatchingLevelCount; then, on its own, the same for
// "levelName1".
void advanceMatchingProgress();

// The skip reward's step: "levelName" + 1 if below kMatchingLevelCount, with 1 stored under
// "MatchingPlay" + the new number; then, on its own, "levelName1" + 1 if below the count.
void skipMatchingProgress();

// "candy" + 1 if it is below kSpecialLevelCount.
void advanceSpecialProgress();

// Leaving level `number` after finishing it: the progress moves on only when that level is
// the newest one open. Matching: when `number` equals "levelName1", advanceMatchingProgress;
// special: when it equals "candy" (below kSpecialLevelCount), advanceSpecialProgress.
// Replaying an older level changes nothing.
void advanceAfterFinishing(int number, bool special);
