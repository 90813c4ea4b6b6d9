// flightdesk-accounts: adds, replaces and lists the accounts of an account file.
#pragma once

// Returns the exit status: 0 done, 1 refused or wrong use, 2 the file or its folder cannot
// be read, parsed or written.
int runAccountTool(int argc, char** argv);
