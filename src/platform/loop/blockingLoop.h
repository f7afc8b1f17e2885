#pragma once
// The program's loop on a platform that blocks (the window and the headless backend): run the
// engine until every routine waits, present the screen, then block in the backend until a key
// comes or the next count of a pause falls due; until the program ends or the backend asks it to
// (the window closed, the script of the headless backend ran out).

class BlockingBackend;
class Display;
class Engine;

// Returns once the program has ended; every routine is destroyed by then.
void runBlockingLoop(Engine& engine, Display& display, BlockingBackend& backend);
