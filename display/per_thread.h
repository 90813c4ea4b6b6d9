// PER_THREAD declares a cache that each thread keeps for itself, so that pure pixel
// routines can remember derived data between calls and still be called from any thread.
// The browser build runs one thread, and its linker refuses thread-local storage next to
// bulk-memory instructions, so there a cache is simply static.
#pragma once

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#define PER_THREAD static
#else
#define PER_THREAD thread_local
#endif
