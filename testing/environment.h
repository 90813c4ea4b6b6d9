// Environment variables set and cleared by tests, the same way on every system (Windows'
// C runtime has no setenv).
#pragma once

#include <string>

namespace test {

void SetEnvironment(const char* name, const std::string& value);
void ClearEnvironment(const char* name);

}  // namespace test
