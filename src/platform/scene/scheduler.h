// The steps of the tick that wake routines, delayed calls and answers. Only the loop calls them.
#pragma once

namespace platform {

enum class Phase { FixedStep, Frame, EndOfFrame };

void DeliverAnswers();
void RunDelayedCalls();
/// Gives the next step of work ahead its turn.
void RunWorkAhead();
void ResumeRoutines(Phase phase);

}  // namespace platform
