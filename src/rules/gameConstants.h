#pragma once
// The sizes of the game, once for every layer that counts with them: twelve balls, "A" to "L";
// one to six balls on each pan; seven weighings kept in a game's record (an eighth start goes
// straight to solving).

inline constexpr int ballCount = 12;
inline constexpr int maxBallsPerSide = 6;
inline constexpr int maxRecordedWeighings = 7;
