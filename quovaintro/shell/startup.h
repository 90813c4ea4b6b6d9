// The intro's start-up, which creates everything the frames draw with, and its shutdown,
// which gives it all back.
#pragma once

void InitIntro();
void ShutdownIntro();
