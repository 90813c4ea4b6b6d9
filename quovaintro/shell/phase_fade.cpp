// FadePhase: the invitation picture fades to black in 49 steps, from weight 0.98 down
// to 0.02, blended with the black BlankSurf.
#include "quovaintro/effects/channel_blend.h"
#include "quovaintro/shell/phase_table.h"
#include "quovaintro/shell/phases.h"
#include "quovaintro/shell/picture_blend.h"
#include "quovaintro/shell/program_state.h"

static_assert(FadePhase.last - FadePhase.first == 48, "49 steps of 0.02, from 0.98 down to 0.02");

void FadeInvite(DWORD t) {
  const effects::ChannelWeight weight(1 - float(t - (FadePhase.first - 1)) * 0.02f);

  // a * w in single precision, b * (1 - w) and the sum in double, b from BlankSurf cleared
  // to black. The fade with black needs a alone, so BlankSurf is neither read nor cleared
  // again here: only the start-up reads it, right after clearing it itself.
  BlendPictures(
      FadeSurf,
      [&weight](const std::uint32_t* a, std::uint32_t* out, int count) {
        effects::FadeToBlackRow(a, out, count, weight);
      },
      InviteSurf);
}
