#pragma once
// A shorter log for a long kept run, so that what the page keeps stays bounded.
//
// The keys of a run rebuild its pending calls; most of them, after many games, are passes of the
// title loop interrupted in a letter's pause by a command key (F8 of a verdict, F1 of the next
// game...), each where it stopped and with what it saw (the colours its letters took). Such a
// call can be made again by a few keys from a fresh pass of the title loop: the pass is let run
// to the same count of the same letter, and the same command key, with F9 beside it, interrupts
// it there; F9 then starts a new game, whose set-up leaves a fresh pass running for the next
// call. Which colour a pass began with is found by running a pass apart; the passes between the
// calls are steered to it by letting the pass before run that many letters and pressing F9.
// A key that came once the letter's pause had fallen due, before the timer ran, interrupts the
// step after the pause: the same keys come in a run that takes the whole rest of the pause.
//
// F9 while the scale rocks leaves the picture that called the pause between two poses, over the
// pass that F1 interrupted: F1 alone on the pass sets the scale rocking, which is let rock on
// time until the same picture calls the pause, and F9 then ends that pause. A command key in
// that pause (a verdict, a review, F1 again) leaves the pause's own call: the key comes at the
// same count of it, with F9 beside it, or alone where it is F1 and the scale rocks anew.
//
// A command key at the key wait after a weighing leaves that key wait's call: it has seen nothing
// (a key wait notes only the key it gives) and took one boundary at each check, the first in the
// run that reached it, so a run of the engine with no key counts one more (the page runs the
// engine after every key and notes each run, so a kept run checks as often as the live one). Over
// the picture of the rocking scale that F2 interrupted, the weighing is made again: the picture
// as above, F2, one ball a side that is not the odd one (the scale stays level, adding no pause),
// runs with no key until one check is left, then the key with F9 beside it; F1 alone where the
// scale rocks anew over it, F2 alone where another key wait follows. Where the full stack dropped
// the picture and pass beneath the oldest such key wait, a pass interrupted by F2, with no
// weighing armed, goes straight into a key wait in their place.
//
// F8 whose verdict's key wait an ordinary key ended goes on into F1's routine: the scale rocks
// anew over the call F8 interrupted (a pass, the rocking's pause or a key wait after a weighing),
// and the verdict's own call goes with it. F8 alone, the two replies and a space, typed ahead in
// one run, make it again.
//
// A command key at the key wait after a verdict leaves the verdict's call, which saw the two
// replies as typed and whether they were right. The replies are found by running a verdict apart
// with each one-letter reply ("A".."L" or "a".."l", then "H", "L", "h" or "l"), right and wrong;
// F8 alone on the call beneath, the replies typed ahead, runs that only check, then the key with
// F9 beside it, or F1 alone where the scale rocks anew over it. Whether they are right again
// depends on the puzzle of the rebuilt game, whose draws are set, before its F1, to the answer
// the live verdict had or to another. Where a right verdict comes before any F1 of the rebuilt
// game (from a fresh pass, or over the pass that stands in for calls the full stack dropped), a
// puzzle is drawn on the way: F1, a weighing and a space return into the pass, as many of its
// boundaries as two runs into its pause.
//
// A command key at the help screen's key wait leaves the help screen's call, which saw the page
// it wrote (made from the tables of the game on screen as they stood) and holds the screen it
// saved when it began, to put back if the game ever returns into it; neither is in the data or
// the engine's view once the game went on. Both come from the moment its F5 took effect: the
// kept log is run again in a fresh program, which notes the data and screen before each run that
// delivers F5 and gives them to the screen saved in that run. The short log sets them, as a step
// of its own, right before the F5 that makes the call again (alone, over the call it interrupted:
// a pass, the rocking's pause, a key wait after a weighing or a verdict's, or another help
// screen), so that the help screen writes the same page and saves the same screen; then runs that
// only check, and the key with F9 beside it, or F1 alone where the scale rocks anew over it, F8
// alone where a verdict's prompts follow, F5 alone where another help screen does. The screens
// saved are listed by the program (savedScreen.h), and the comparison below takes them in. Where
// the full stack dropped the call beneath the oldest help screen, a pass interrupted by F5 at once
// stands in for it. Each such step holds the data and the screen of its moment written over the
// rebuilt run's screen, which differs from it (the title's colours, the record panel): tens of
// kilobytes, so a short log over many help screens is longer than the keys it stands for: it is
// not tried while those steps would be more than what is kept (shortestRunLog below).
//
// Not made again by a short log: a review at its key wait left by a command key (what it saw is
// the record of the game it replayed as the tables then stood, gone from the data once they
// changed); a help screen whose F5 was taken in a later run than the one it came before (held
// back by a prompt: the moment noted is not the one it began at); a verdict whose replies were not
// one letter each (the replies as typed are in neither the data nor the engine's view, only in
// what it saw).
//
// The short log is: those keys, from boot, for every pending call and then for the running pass,
// and a step that sets the program's data as the long run left it (programState.h). It is kept
// only after a program that runs it compares alike with the live one in everything that decides
// what comes next: the game state, the screen, the traps, the key queue and line, the screens the
// help screens saved, and every routine on the stack and running (what made it, how it is held,
// its steps, what it saw, the pause it stands in). Any other kind of pending call, or any
// difference, gives none.
//
// The tail log. The keys of a run are themselves the cheapest record of its calls; what makes
// them unbounded is only what lies beneath the oldest call still pending. Take a start of a game
// whose pending calls the full stack has all dropped since (the start of the oldest call's game,
// or one before it): what was pending there lay beneath everything pushed after it, and a stack
// returns only into its top, so none of it was resumed (where one was, the comparison tells). From
// that start on, the run depends on the data, the screen, the count of boundaries, the traps and
// keys, the depth of the stack (which decides when the full stack drops) and the pass running; not
// on what the dropped calls held. So a tail log is: stand-ins for the calls pending at that
// start, as many (F1 alone on a pass or in the rocking scale's pause leaves two calls, F1 with F9
// beside it one, F9 in the pause none and a new game), that start's pass made again by its route
// above, a step that sets the data and screen of that moment (the start-up drawing's, which the
// stand-ins' last new game drew too: a few kilobytes), then the kept log's own steps from that
// moment on, unchanged, with the draws they took. The keeper notes, as the run goes, each start of
// a game (a pass running at a shortening moment, no weighing yet and no puzzle drawn) after the
// log's last step that settles the data, with the depth of the stack and the count of calls the
// full stack had dropped there (tailStarts.h; a kept run brought back notes them as it is run
// again); the latest start whose calls were all dropped by then is taken (a few earlier ones if
// its pass cannot be made again), the kept log is run again to it for its data and screen
// (keptRunMoments.h), and the tail log is kept only after the same comparison as above.
// Bounded so: the keys since the start of the oldest pending call's game (about 330 games where
// each leaves three calls), the stand-ins (about 6 bytes each) and the data.
//
// Where neither is made (no call dropped yet, and a call pending that no route makes again), the
// long log is kept until the stack has dropped calls.

#include <optional>

#include "platform/web/keep/runLog.h"
#include "platform/web/keep/tailStarts.h"
#include "program/shell/program.h"

// Whether `live` stands where a shorter log may bring it back: the running routine a pass of the
// title loop in a pause, no key pending, held or queued and no line being typed. Cheap: whether
// the calls pending can be rebuilt is left to the logs below.
bool atShorteningMoment(const Program& live);

// A log, a few bytes a pending call and the program's data, that brings a fresh program to where
// `live` stands (with `lastShared`, the code of the last shared game the run stored, or ""):
// none when `live` is not at such a moment, a call pending is of a kind no route makes again
// (each one a pass interrupted in or right after a letter's pause by F1, F2, F3, F5 or F8; over
// an F1, a picture of the rocking scale at its call of the pause; over that, the pause
// interrupted by one of those keys, or the key wait after a weighing interrupted by one of them;
// over an F8 of those, the rocking scale after its verdict or the verdict's key wait interrupted
// by one of them; over an F5 of those, the help screen's key wait interrupted by one of them), or
// the short log does not bring it back alike. `kept` is the log that brought `live` where it
// stands, run again where a help screen is pending.
std::optional<RunLog> compactRunLog(const Program& live, const RunLog& kept, const std::string& lastShared);

// A tail log of `kept`, the log that brought `live` where it stands: stand-ins for the calls
// pending at the latest moment whose calls the full stack has all dropped since, that moment's
// pass and data, and the runs of `kept` from there on. None when `live` is not at a shortening
// moment, no such moment is found, or the tail log does not bring it back alike. The moments are
// found by running `kept` again (tailStartsOf), or given as `found`, the keeper's notes of them.
std::optional<RunLog> tailRunLog(const Program& live, const RunLog& kept);
std::optional<RunLog> tailRunLog(const Program& live, const RunLog& kept, const compaction::TailStarts& found);

// What the keeper keeps in place of `kept` (it keeps the shorter): the short log, tried where
// its steps that settle the data (once, and once more for each help page pending) are fewer bytes
// than `kept`; where it is not made or is no shorter than `kept`, the tail log, tried where the
// full stack has dropped calls and the data are fewer bytes than `kept`, from the moments
// `starts` where it may begin; the shorter of the two.
std::optional<RunLog> shortestRunLog(const Program& live, const RunLog& kept, const std::string& lastShared,
                                     const compaction::TailStarts& starts);
