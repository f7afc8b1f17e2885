#pragma once
// GameState: the one record of everything the program keeps during a run. Every routine reads and
// writes its fields directly. Reals are float, the two count tables int16.
//
// Table capacity. The per-game tables keep the ten most recent games: game g lives in row
// (g - 1) mod 10 + 1, so game numbers may count on without limit; row 0 is never written. A game
// that is not among the ten most recent, or a number below 1, has no row: reading it gives what
// an unplayed game gives, writing it goes nowhere. Weighing rows are 0..7 and slots 0..6; an index
// outside them reads empty and writes nowhere. So no access can ever leave a table.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "display/image.h"
#include "rules/gameConstants.h"

inline constexpr int gameRows = 11;       // rows 0..10
inline constexpr int weighingRows = maxRecordedWeighings + 1;  // rows 0..7
inline constexpr int slotCount = maxBallsPerSide + 1;          // positions 0..6

struct GameState {
  // Progress of the run and of the current game.
  float gameNo = 0;
  float weighNo = 0;
  std::string currentAnswer;
  float oddLetterCode = 0;
  float heavyPick = 0;

  // Flags (0 or 1).
  float puzzleReady = 0;
  float weighArmed = 0;
  float scaleLoaded = 0;
  float recordFrameDrawn = 0;
  float skipLogo = 0;
  float tiltLeft = 0;
  float tiltRight = 0;
  float markWritten = 0;

  // The weighing being entered.
  std::string countText;
  float ballsPerSide = 0;
  float slot = 0;
  float recordRowShift = 0;
  float recordColumnShift = 0;

  // The record of every game: [game row], [game row][weighing], [game row][slot], [game row][slot][weighing].
  std::array<std::string, gameRows> answer{};
  std::array<std::string, gameRows> answerHeavyLight{};
  std::array<std::string, gameRows> playerBall{};
  std::array<std::string, gameRows> playerHeavyLight{};
  std::array<std::int16_t, gameRows> weighCount{};
  std::array<std::array<std::int16_t, weighingRows>, gameRows> ballsLog{};
  std::array<std::array<std::array<std::string, weighingRows>, slotCount>, gameRows> leftLog{};
  std::array<std::array<std::array<std::string, weighingRows>, slotCount>, gameRows> rightLog{};
  std::array<std::array<std::string, weighingRows>, gameRows> leftMarkLog{};
  std::array<std::array<std::string, weighingRows>, gameRows> rightMarkLog{};
  std::array<std::array<std::string, slotCount>, gameRows> leftPan{};
  std::array<std::array<std::string, slotCount>, gameRows> rightPan{};

  // Values of the screen furniture.
  std::string titleText;
  float titleColour = 0;
  std::array<float, 16> frameColours{};
  std::array<Image, 7> keyCapImage{};
  std::array<Image, 7> keyLabelImage{};
  Image logoImage{};

  // Values of the review.
  std::string reviewLine;
  float reviewGame = 0;
  float reviewRowShift = 0;
  float reviewColumnShift = 0;
  float reviewMarkShift = 0;
  // Ours: the gameNo during which the review last replayed `reviewGame` into the record panel,
  // so that the help page knows which game's record is on screen; 0 before any review.
  float reviewShownInGame = 0;

  // Scratch values.
  std::string keyBuffer;
  std::string helpKey;

  // The row of game g, when g is among the ten most recent games (1 .. gameNo); none otherwise.
  std::optional<int> gameRow(float game) const;
  // Empties the row that game g will use (NEW does this when a game number reuses a row).
  void clearGameRow(float game);
};

// Table access that never leaves a table. A read gives the cell or, for an index with no cell,
// an empty value that nothing can change; a write to an index with no cell goes nowhere. So a
// reference from a read is a real cell or that constant, and no write shows through another index.
const std::string& answerOf(const GameState& s, float game);
const std::string& answerHeavyLightOf(const GameState& s, float game);
const std::string& playerBallOf(const GameState& s, float game);
const std::string& playerHeavyLightOf(const GameState& s, float game);
const std::int16_t& weighCountOf(const GameState& s, float game);
const std::int16_t& ballsLogOf(const GameState& s, float game, float weighing);
const std::string& leftLogOf(const GameState& s, float game, float slot, float weighing);
const std::string& rightLogOf(const GameState& s, float game, float slot, float weighing);
const std::string& leftMarkLogOf(const GameState& s, float game, float weighing);
const std::string& rightMarkLogOf(const GameState& s, float game, float weighing);
const std::string& leftPanOf(const GameState& s, float game, float slot);
const std::string& rightPanOf(const GameState& s, float game, float slot);

void setAnswer(GameState& s, float game, std::string value);
void setAnswerHeavyLight(GameState& s, float game, std::string value);
void setPlayerBall(GameState& s, float game, std::string value);
void setPlayerHeavyLight(GameState& s, float game, std::string value);
void setWeighCount(GameState& s, float game, std::int16_t value);
void setBallsLog(GameState& s, float game, float weighing, std::int16_t value);
void setLeftLog(GameState& s, float game, float slot, float weighing, std::string value);
void setRightLog(GameState& s, float game, float slot, float weighing, std::string value);
void setLeftMarkLog(GameState& s, float game, float weighing, std::string value);
void setRightMarkLog(GameState& s, float game, float weighing, std::string value);
void setLeftPan(GameState& s, float game, float slot, std::string value);
void setRightPan(GameState& s, float game, float slot, std::string value);

// Either pan's table, for code that works on both: the read and the write of one pan.
using PanReader = const std::string& (*)(const GameState& s, float game, float slot);
using PanWriter = void (*)(GameState& s, float game, float slot, std::string value);

// A real stored into an int16 cell: rounded halves to even, clamped to the int16 range.
std::int16_t toInt16(float value);

// Whether the record panel shows a review's replay of `reviewGame`: from the replay until NEW or
// the next weighing's outcome clears the panel.
bool reviewOnScreen(const GameState& s);
// The game whose record is on screen: the reviewed game while its replay is shown, else the
// current game.
int gameOnScreen(const GameState& s);
