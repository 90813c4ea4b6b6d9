// The intro's window, start-up and shutdown.
#pragma once

#include <string>

#include "platform/music/music.h"
#include "platform/win32/win32.h"

extern HWND MainWnd;
extern int RunState;  // 0 before start-up, 1 drawing frames, 2 closing
extern FMUSIC_MODULE* Song;
extern const std::string SongFile;  // QUOVAINTRO_SONG, else the shipped song

LRESULT CALLBACK WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void InitIntro();
void ShutdownIntro();
