// Where a frame goes on a larger or smaller output, and how it is enlarged to get there:
// scaled to fit with its aspect kept, centred, black bars around it.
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

// How frame pixels become output pixels.
enum class Filter {
  Sharp,    // nearest sampling to a whole multiple, then linear: square crisp pixels, soft edges
  Nearest,  // nearest sampling straight to the fitted size: crisp, but uneven at other factors
  Linear,   // linear filtering straight to the fitted size: smooth
};

enum class Scale {
  Fit,      // fill the output in one direction
  Integer,  // whole factors only
};

struct ScalePlan {
  ScreenRect place;   // where the frame goes on the output
  int wholeFactor;    // first enlarged by nearest sampling to this multiple of its size (1: not)
  bool linearFilter;  // then drawn onto `place` with linear filtering, else nearest
};

// "Sharp" takes the smallest whole multiple that covers the fitted size: an 800 x 600 frame
// on 1920 x 1080 is doubled to 1600 x 1200, then reduced to 1440 x 1080. A fitted size that
// is itself a whole multiple needs no filtering; one smaller than the frame, linear only.
ScalePlan PlanScaling(int frameWidth, int frameHeight, int outputWidth, int outputHeight, Filter filter,
                      Scale scale);

}  // namespace display
