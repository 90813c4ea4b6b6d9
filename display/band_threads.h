// Helper threads that take the bands of one piece of work beside the thread that asks for
// it, and sleep between pieces: the presenter cuts a large redraw of the output into bands
// of rows, which then take a fraction of the time that one thread takes.
#pragma once

#include <functional>

#include "display/worker_pool.h"

namespace display {

class BandThreads {
 public:
  explicit BandThreads(int helpers) : helpers_(helpers) {}

  int Helpers() const { return helpers_.Threads(); }
  // Runs band(0) .. band(bands - 1), band(1) .. band(Helpers()) each on a helper and the
  // others on the calling thread, and returns when all have finished. What a band throws
  // is thrown here once they have.
  void Run(int bands, const std::function<void(int band)>& band);

 private:
  WorkerPool helpers_;
};

}  // namespace display
