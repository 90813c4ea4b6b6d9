// flightdesk from start to end; returns the exit status.
#pragma once

// 0 when the agent exits or input ends; 1 when standard output lost some of the dialogue
// or memory ran out; 2 when the account configuration is unusable.
int runFlightdesk();
