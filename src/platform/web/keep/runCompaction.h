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
// title loop in a pause, every pending call such a pass interrupted there by F1, F2, F3, F5 or
// F8, no key pending, held or queued and no line being typed. Cheap.
bool atShorteningMoment(const Program& live);

// A log, a few bytes a pending call and the program's data, that brings a fresh program to where
// `live` stands (with `lastShared`, the code of the last shared game the run stored, or ""):
// none when `live` is not at such a moment or the short log does not bring it back alike.
std::optional<RunLog> compactRunLog(const Program& live, const std::string& lastShared);
