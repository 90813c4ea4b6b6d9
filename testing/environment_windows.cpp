#include "testing/environment.h"

#include <cstdlib>

namespace test {

// The C runtime passes each change on to the process's own environment, where SDL reads it.
void SetEnvironment(const char* name, const std::string& value) { _putenv_s(name, value.c_str()); }

// An empty value removes the variable.
void ClearEnvironment(const char* name) { _putenv_s(name, ""); }

}  // namespace test
