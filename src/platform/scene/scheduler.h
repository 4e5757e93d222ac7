// The steps of the tick that wake routines, delayed calls and answers. Only the loop calls them.
#pragma once

namespace platform {

enum class Phase { FixedStep, Frame, EndOfFrame };

void DeliverAnswers();
void RunDelayedCalls();
void ResumeRoutines(Phase phase);

}  // namespace platform
