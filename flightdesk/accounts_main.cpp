/*
 * Prepares standard output and signal clean-up before runAccountTool can print or create
 * temporaries.
 */
#include "flightdesk/account_tool.h"
#include "platform/files/binary_output.h"
#include "platform/files/pending_file.h"

int main(int argc, char** argv) {
  files::WriteStandardOutputAsBytes();
  files::RemoveTemporariesOnSignals();
  return runAccountTool(argc, argv);
}
