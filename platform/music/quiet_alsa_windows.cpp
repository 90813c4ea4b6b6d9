// Windows has no ALSA, and its audio drivers in SDL report nothing on standard error.
#include "platform/music/quiet_alsa.h"

namespace music {

void QuietAlsaMessages() {}

}  // namespace music
