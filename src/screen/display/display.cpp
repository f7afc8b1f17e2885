// Placeholder: the display's operations are being written.
#include "screen/display/display.h"
