// Turns the terminal's echo off while a secret is typed, when standard input is a
// terminal; otherwise does nothing. The echo comes back when the guard goes away, and
// also when SIGINT or SIGTERM arrives meanwhile (the signal then takes its default course).
#pragma once

class EchoOff {
 public:
  EchoOff();
  ~EchoOff();
  EchoOff(const EchoOff&) = delete;
  EchoOff& operator=(const EchoOff&) = delete;

 private:
  bool active = false;
};
