// The running program's own short name, as its messages begin ("quovaintro: ...").
#pragma once

namespace files {

// Without folders; on Windows also without ".exe". Valid for the whole run.
const char* ProgramName();

}  // namespace files
