/*
 * Entry point of the console program. It prepares standard output, answers a help or version
 * request from the text below, and otherwise hands over to runFlightdesk, whose result becomes the
 * exit status.
 */
#include "cli/command_line.h"
#include "flightdesk/program.h"
#include "platform/files/binary_output.h"

namespace {

constexpr cli::Program Flightdesk{
    "flightdesk",
    "usage: flightdesk\n"
    "\n"
    "A console program with which a booking agent logs in and sells seats on four fixed\n"
    "flights. Every answer is typed on standard input; bookings are kept for this run only.\n"
    "It reads no other command-line arguments.\n"
    "\n"
    "  -h, --help  this text\n"
    "  --version   the version\n"
    "\n"
    "Settings:\n"
    "  FLIGHTDESK_ACCOUNTS=FILE  the account file (default: accounts.conf beside the program\n"
    "                            in a build tree; installed, /etc/quova/accounts.conf, or\n"
    "                            PREFIX/etc/quova/accounts.conf under another prefix than\n"
    "                            /usr); make it with flightdesk-accounts\n"
    "\n"
    "Exit status: 0 when the agent exits or input ends, 1 when standard output could not\n"
    "take all of the dialogue or memory ran out, 2 when the account file is missing or\n"
    "malformed.\n"};

}  // namespace

// Only --help and --version are answered; every other argument is ignored.
int main(int argc, char** argv) {
  // Comes first, so that the help text and the dialogue are both written in this mode.
  files::WriteStandardOutputAsBytes();
  // A value here is the exit status, and the program ends before it looks for an account file; an
  // empty result lets the dialogue start.
  if (auto answered = cli::AnswerHelpOrVersion(Flightdesk, argc, argv)) return *answered;
  return runFlightdesk();
}
