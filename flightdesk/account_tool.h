// flightdesk-accounts: adds, replaces and lists the accounts of an account file.
#pragma once

// Returns the exit status: 0 done, 1 refused (nothing changed) or standard output lost,
// 2 wrong use, or the file or its folder cannot be read, parsed or written.
int runAccountTool(int argc, char** argv);
