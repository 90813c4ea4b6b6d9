// The code of an identity document as printed on it: a letter and a number.
#pragma once

struct DocumentCode {
  char letter = '\0';
  int number = 0;
};
