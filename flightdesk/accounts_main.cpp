#include "flightdesk/account_tool.h"

int main(int argc, char** argv) { return runAccountTool(argc, argv); }
