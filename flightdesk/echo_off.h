// Turns the terminal's echo off while a secret is typed, when standard input is a
// terminal; otherwise does nothing. The echo comes back when the guard goes away, and
// also on any signal that ends the program (the signal then takes its default course)
// or stops it (Ctrl-Z); when the program is continued in the foreground, the echo goes
// off again. On Windows the console's echo comes back on Ctrl+C, Ctrl+Break and when
// the console window is closed or the user logs off, before the program ends.
#pragma once

// True when standard input is a terminal (on Windows, a console), where a person types.
bool inputIsTerminal();

class EchoOff {
 public:
  EchoOff();
  ~EchoOff();
  EchoOff(const EchoOff&) = delete;
  EchoOff& operator=(const EchoOff&) = delete;

 private:
  bool active = false;
};
