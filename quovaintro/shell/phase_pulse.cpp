// PulsePhase: glim2 cross-fades to and fro with glim3, 51 ticks in with glim1, the
// weight swinging between 1 and 0 every 8 pi ticks.
#include <cmath>

#include "quovaintro/effects/channel_blend.h"
#include "quovaintro/shell/phase_table.h"
#include "quovaintro/shell/phases.h"
#include "quovaintro/shell/picture_blend.h"
#include "quovaintro/shell/program_state.h"

void PulseGlims(DWORD t) {
  const effects::ChannelWeight weight(float((std::cos(double(t - PulsePhase.first) * 0.25) + 1) * 0.5));
  IDirectDrawSurface7* const partner = t <= PulsePhase.first + 50 ? Glim3Surf : Glim1Surf;

  // b + (a - b) * w lies between a and b, so it needs no clamp.
  BlendPictures(
      PulseSurf,
      [&weight](const std::uint32_t* a, const std::uint32_t* b, std::uint32_t* out, int count) {
        effects::PulseRow(a, b, out, count, weight);
      },
      Glim2Surf, partner);
}
