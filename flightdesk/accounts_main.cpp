#include "flightdesk/account_tool.h"
#include "platform/files/binary_output.h"

int main(int argc, char** argv) {
  files::WriteStandardOutputAsBytes();
  return runAccountTool(argc, argv);
}
