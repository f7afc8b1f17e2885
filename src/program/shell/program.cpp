#include "program/shell/program.h"

#include "program/shell/routines.h"

void Program::boot() {
  engine.setIdleRoutine(titleLoop);
  engine.start(startUp);
}
