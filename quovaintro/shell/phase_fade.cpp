// Ticks 201-249: the invitation picture fades to black in 49 steps, from weight 0.98 down
// to 0.02, blended with the black BlankSurf.
#include "quovaintro/effects/channel_blend.h"
#include "quovaintro/shell/phases.h"
#include "quovaintro/shell/picture_blend.h"
#include "quovaintro/shell/program_state.h"

void FadeInvite(DWORD t) {
  const float weight = 1 - float(t - 200) * 0.02f;

  Gfx->ClearSurf(0, 0, 0, BlankSurf);
  // a * w in single precision, b * (1 - w) and the sum in double; b is BlankSurf, just
  // cleared to black, for which the fade needs a alone.
  BlendPictures(
      FadeSurf,
      [weight](const std::uint32_t* a, std::uint32_t* out, int count) {
        effects::FadeToBlackRow(a, out, count, weight);
      },
      InviteSurf);
}
