// Where a frame goes on a larger or smaller output: scaled to fit with its aspect kept,
// centred, black bars around it.
#pragma once

namespace display {

struct ScreenRect {
  int x;
  int y;
  int width;
  int height;
};

// With `integerSteps` the frame is enlarged by the largest whole factor that fits, so that
// every frame pixel becomes the same square of output pixels; when not even 1 fits, or
// without integer steps, it fills the output in one direction.
ScreenRect FitFrame(int frameWidth, int frameHeight, int outputWidth, int outputHeight, bool integerSteps);

}  // namespace display
