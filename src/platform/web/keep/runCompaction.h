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
// The short log is: those keys, from boot, for every pending call and then for the running pass,
// and a step that sets the program's data as the long run left it (programState.h). It is kept
// only after a program that runs it compares alike with the live one in everything that decides
// what comes next: the game state, the screen, the traps, the key queue and line, and every
// routine on the stack and running (what made it, how it is held, its steps, what it saw, the
// pause it stands in). Any other kind of pending call, or any difference, gives none: the long
// log is kept.

#include <optional>

#include "platform/web/keep/runLog.h"
#include "program/shell/program.h"

// Whether `live` stands where a short log may bring it back: the running routine a pass of the
// title loop in a pause, every pending call one of the kinds above (a pass interrupted in or
// right after a letter's pause by F1, F2, F3, F5 or F8; over an F1, a picture of the rocking
// scale at its call of the pause; over that, the pause interrupted by one of those keys), no key
// pending, held or queued and no line being typed. Cheap.
bool atShorteningMoment(const Program& live);

// A log, a few bytes a pending call and the program's data, that brings a fresh program to where
// `live` stands (with `lastShared`, the code of the last shared game the run stored, or ""):
// none when `live` is not at such a moment or the short log does not bring it back alike.
std::optional<RunLog> compactRunLog(const Program& live, const std::string& lastShared);
