// The command line shared by the subcommands.
#include <algorithm>
#include <charconv>
#include <cstdio>

#include "tools/capture/capture.h"

namespace capture {
namespace {

// More frames than anyone looks at in one run; a typo like 0..1000000000 stops here.
constexpr std::size_t MaxNumbers = 1000000;

bool ReadNumber(const std::string& text, std::int64_t* number) {
  if (text.empty() || text[0] == '+' || text[0] == '-') return false;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), *number);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::string ParseNumberList(const std::string& text, std::vector<std::int64_t>* numbers) {
  numbers->clear();
  std::size_t start = 0;
  while (true) {
    std::size_t comma = text.find(',', start);
    std::string item = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    std::size_t dots = item.find("..");
    std::int64_t first = 0;
    std::int64_t last = 0;
    bool valid = dots == std::string::npos
                     ? ReadNumber(item, &first) && ReadNumber(item, &last)
                     : ReadNumber(item.substr(0, dots), &first) && ReadNumber(item.substr(dots + 2), &last);
    if (!valid) return "\"" + item + "\" in \"" + text + "\" is neither a number nor a range like 750..760";
    if (last < first) return "the range \"" + item + "\" ends before it starts";
    if (std::uint64_t(last - first) >= MaxNumbers - numbers->size()) {
      return "\"" + text + "\" lists more than " + std::to_string(MaxNumbers) + " frames";
    }
    for (std::int64_t number = first; number <= last; ++number) numbers->push_back(number);
    if (comma == std::string::npos) return "";
    start = comma + 1;
  }
}

std::string ReadArguments(const std::vector<std::string>& arguments,
                          const std::vector<std::string>& listOptions,
                          const std::vector<std::string>& extraOptions, Arguments* read) {
  auto isOneOf = [](const std::string& option, const std::vector<std::string>& options) {
    return std::find(options.begin(), options.end(), option) != options.end();
  };
  for (std::size_t i = 0; i < arguments.size(); i += 2) {
    const std::string& option = arguments[i];
    bool known = isOneOf(option, listOptions) || option == "--png" || option == "--sheet" ||
                 isOneOf(option, extraOptions);
    if (!known) return "unknown option \"" + option + "\"";
    if (i + 1 >= arguments.size()) return option + " needs a value";
    const std::string& value = arguments[i + 1];
    if (isOneOf(option, listOptions)) {
      if (!read->listOption.empty()) return "give one of " + read->listOption + " and " + option + ", once";
      std::string problem = ParseNumberList(value, &read->numbers);
      if (!problem.empty()) return option + ": " + problem;
      read->listOption = option;
    } else if (option == "--png") {
      read->pngDirectory = value;
    } else if (option == "--sheet") {
      read->sheetFile = value;
    } else {
      read->extra[option] = value;
    }
  }
  if (read->listOption.empty()) {
    std::string names = listOptions.front();
    for (std::size_t i = 1; i < listOptions.size(); ++i) names += " or " + listOptions[i];
    return names + " LIST is required";
  }
  return "";
}

int UsageError(const std::string& message) {
  std::fprintf(stderr, "quova-capture: %s (see quova-capture --help)\n", message.c_str());
  return 2;
}

}  // namespace capture
