#pragma once
// Sharing on the page (page/share.js): a code in the page's fragment, at load or changed since,
// is opened into its review; "Share this game" is shown for the game on screen when there is one
// to share (sharing/shareOffer.h).

#include <optional>
#include <string>

#include "sharing/sharedGameOpening.h"

class PageShare {
 public:
  // Takes the code the page holds, if any: a bad one shows its sentence beside the canvas and the
  // game goes on; a good one opens at once, or, during a game with a record, once the player
  // agrees to the page's question.
  void codeArrived(Program& program);
  // The player agreed to open the code asked about.
  void openAgreed();
  // After the engine has blocked: presses the opening's next keys. True when the engine is to run
  // again.
  bool advance(Program& program);
  // Shows or hides "Share this game" for what is on screen now, when that changed.
  void showOffer(const Program& program);
  // A new program: nothing is being opened, asked about or offered.
  void forget();

 private:
  std::optional<SharedGame> asked_;
  std::optional<SharedGameOpening> opening_;
  std::string offered_;
};
