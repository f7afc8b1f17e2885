#include "shell/program.h"

#include "shell/routines.h"

void Program::boot() {
  engine.setIdleRoutine(titleLoop);
  engine.start(startUp);
}
