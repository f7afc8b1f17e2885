#pragma once
// Takes the Insert key as a screen reader takes its own key on X (a passive grab on the root
// window): the press goes to this program, which then lets the grab go, so that the release goes
// to the window that has the focus. Runs until killed; prints "grabbing" once the grab is set.
// Kept in its own file: Xlib's names clash with the game's.
int grabInsertAsAScreenReader();
