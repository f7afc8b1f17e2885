#pragma once

// Standard input, output and error that were closed at the start are opened on /dev/null, so
// that no file or socket opened later (SDL's D-Bus connection, say) takes their numbers and gets
// what was meant for them; and a write to a pipe whose reader has gone fails with EPIPE instead
// of ending the program. Gives whether standard output was open. On Windows, which has neither
// descriptors taken over nor SIGPIPE, it does nothing and gives true.
bool holdStandardStreams();
