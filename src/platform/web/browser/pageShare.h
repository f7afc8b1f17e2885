#pragma once
// Sharing on the page (page/share.js): a code in the page's fragment, at load or changed since,
// is opened into its review; "Share this game" is shown for the game on screen when there is one
// to share (sharing/shareOffer.h).
//
// A code still to deal with (asked about, waiting for the next start, or being opened) is kept by
// the page for its tab (share.js), so that after a reload it arrives again: asked about again when
// the run came back in a game with a record (and opened at once when the player had agreed),
// else opened. Once an opening has begun to press keys it ends within the same frame (F9 and F3
// act at once, and it presses the next keys as soon as the program waits), so a reload can come
// only before it begins: while it waits for the player (a line being typed, or their own F3 or F9
// still to act).

#include <optional>
#include <string>
#include <string_view>

#include "sharing/sharedGameOpening.h"

class PageShare {
 public:
  // Takes the code the page holds, if any: a bad one shows its sentence beside the canvas and the
  // game goes on; a good one opens at once, or, during a game with a record, once the player
  // agrees to the page's question.
  // A code of the game `alreadyOpened` (a share code) is let go: the page was loaded again with
  // it. Not one the tab kept (a question or an opening still to deal with at the reload).
  void codeArrived(Program& program, std::string_view alreadyOpened = {});
  // The player agreed to open the code asked about, or declined (it is dropped). The opening
  // presses its keys from the hook after each run of the engine (sharing/sharedGameOpening.h).
  void openAgreed(Program& program);
  void openDeclined();
  // Shows or hides "Share this game" for what is on screen now, when that changed.
  void showOffer(const Program& program);
  // Tells the page the code still to deal with, when that changed (after each frame: an opening
  // ends as the engine runs).
  void keepPending();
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
  // What codeArrived does with a code taken from the page.
  void take(Program& program, std::string_view code, std::string_view alreadyOpened);
  void open(Program& program, SharedGame game);

  std::optional<SharedGame> asked_;
  std::optional<SharedGame> waiting_;
  std::optional<SharedGameOpening> opening_;
  std::string openingCode_;   // the share code of the game being opened
  bool storedTaken_ = false;  // takeStored gave the opening's game
  std::string offered_;
  struct Pending {
    std::string code;
    bool agreed = false;  // being opened: the player agreed, or no game of theirs was in the way
    bool operator==(const Pending&) const = default;
  };
  std::optional<Pending> keptPending_;  // what the page was last told to keep; none: tell it
};
