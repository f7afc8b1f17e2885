// Figures of the headless display: the drawing the game does most.
#include "figures.h"
void displayFigures() {}
