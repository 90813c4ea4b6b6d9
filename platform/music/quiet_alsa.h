// Without a sound card, ALSA's library reports every failed probe on standard error by
// itself; the music layer promises silence without a message.
#pragma once

namespace music {

// Gives ALSA's library an error handler that says nothing, if the library is there.
void QuietAlsaMessages();

}  // namespace music
