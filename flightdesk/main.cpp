#include "flightdesk/program.h"

int main() { return runFlightdesk(); }
