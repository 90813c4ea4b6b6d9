// flightdesk-accounts: adds, replaces and lists the accounts of an account file.
#pragma once

// Returns the exit status: 0 done, 1 refused, 2 wrong use or the file is unusable.
int runAccountTool(int argc, char** argv);
