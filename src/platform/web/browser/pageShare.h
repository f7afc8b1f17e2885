#pragma once
// Sharing on the page (page/share.js): a code in the page's fragment, at load or changed since,
// is opened into its review; "Share this game" is shown for the game on screen when there is one
// to share (sharing/shareOffer.h).

#include <optional>
#include <string>
#include <string_view>

#include "sharing/sharedGameOpening.h"

class PageShare {
 public:
  // Takes the code the page holds, if any: a bad one shows its sentence beside the canvas and the
  // game goes on; a good one opens at once, or, during a game with a record, once the player
  // agrees to the page's question.
  // A code of the game `alreadyOpened` (a share code) is let go: the page was loaded again with it.
  void codeArrived(Program& program, std::string_view alreadyOpened = {});
  // The player agreed to open the code asked about, or declined (it is dropped). The opening
  // presses its keys from the hook after each run of the engine (sharing/sharedGameOpening.h).
  void openAgreed(Program& program);
  void openDeclined() { asked_.reset(); }
  // Shows or hides "Share this game" for what is on screen now, when that changed.
  void showOffer(const Program& program);
  // The program is ending (called before it goes): nothing is being opened or offered. A
  // question still open no longer applies and is withdrawn; its game waits for the next start.
  void ended();
  // A new program: it opens the game that waits, if any, and else the code the page holds (but
  // the game `alreadyOpened`, as codeArrived).
  void started(Program& program, std::string_view alreadyOpened = {});
  // Once the opening has stored its shared game in `program`: that game's share code, given once.
  std::string takeStored(const Program& program);
  // A shared game is being opened: the engine's runs press its keys.
  bool opening() const { return opening_ && !opening_->done(); }

 private:
  std::optional<SharedGame> asked_;
  std::optional<SharedGame> waiting_;
  std::optional<SharedGameOpening> opening_;
  bool storedTaken_ = false;  // takeStored gave the opening's game
  std::string offered_;
};
