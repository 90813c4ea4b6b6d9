/*
 * Builds the sample list whose position i holds Instrument i + 1, so list and enum must change
 * together.
 */
#include "tools/make-assets/song/instruments.h"

#include "tools/make-assets/song/drums.h"
#include "tools/make-assets/song/tones.h"

namespace song {

std::vector<ModSample> MakeInstruments() {
  return {MakeKick(), MakeSnare(), MakeHat(false), MakeHat(true),
          MakeBass(), MakeLead(),  MakePluck(),    MakeCrash()};
}

}  // namespace song
