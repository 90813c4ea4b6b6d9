// The drum samples, made at the rate of the drum note.
#pragma once

#include "tools/make-assets/song/mod_file.h"

namespace song {

ModSample MakeKick();
ModSample MakeSnare();
ModSample MakeHat(bool open);
// A long bright wash that marks the start of a section.
ModSample MakeCrash();

}  // namespace song
