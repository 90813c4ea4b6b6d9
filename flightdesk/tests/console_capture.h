// Points std::cin at a given text and collects what goes to std::cout, for one test.
#pragma once

#include <iostream>
#include <sstream>
#include <string>

class ConsoleCapture {
 public:
  explicit ConsoleCapture(const std::string& input) : in(input) {
    std::cin.clear();
    savedIn = std::cin.rdbuf(in.rdbuf());
    savedOut = std::cout.rdbuf(out.rdbuf());
  }
  ~ConsoleCapture() {
    std::cin.rdbuf(savedIn);
    std::cout.rdbuf(savedOut);
    std::cin.clear();
  }
  ConsoleCapture(const ConsoleCapture&) = delete;
  ConsoleCapture& operator=(const ConsoleCapture&) = delete;

  std::string written() const { return out.str(); }
  // What the reads have not taken yet.
  std::string leftover() { return in.str().substr(static_cast<std::size_t>(in.tellg())); }

 private:
  std::istringstream in;
  std::ostringstream out;
  std::streambuf* savedIn;
  std::streambuf* savedOut;
};
