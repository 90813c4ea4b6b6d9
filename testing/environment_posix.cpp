/*
 * Forwards to setenv, replacing an existing value, and to unsetenv.
 */
#include "testing/environment.h"

#include <cstdlib>

namespace test {

void SetEnvironment(const char* name, const std::string& value) { setenv(name, value.c_str(), 1); }

void ClearEnvironment(const char* name) { unsetenv(name); }

}  // namespace test
