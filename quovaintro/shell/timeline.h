// One frame of the intro: the tick from the clock, then the phases of that tick in the
// order of the timeline, then Flip.
#pragma once

void RenderFrame();
