// The command line shared by the subcommands.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <utility>

#include "tools/capture/capture.h"

namespace capture {
namespace {

// More frames than anyone looks at in one run; a typo like 0..1000000000 stops here.
constexpr std::size_t MaxNumbers = 1000000;

bool ReadNumber(const std::string& text, std::int64_t* number) {
  // from_chars would take a minus sign, so signs are refused first; every number read is therefore
  // at least 0.
  if (text.empty() || text[0] == '+' || text[0] == '-') return false;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), *number);
  // The end check refuses trailing text such as "12x", and the error code a number too large for
  // 64 bits.
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::string ParseNumberList(const std::string& text, const NumberLimit& limit,
                            std::vector<std::int64_t>* numbers) {
  numbers->clear();
  std::vector<std::int64_t> listed;  // handed over only when the whole list is good
  std::size_t start = 0;
  while (true) {
    std::size_t comma = text.find(',', start);
    std::string item = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    std::size_t dots = item.find("..");
    std::int64_t first = 0;
    std::int64_t last = 0;
    // A single number is read into both ends, so "7" becomes the range 7..7. "750..760" splits at
    // index 3 into "750" and "760". An empty item, as after the comma in "1,", fails in
    // ReadNumber, and so does "1..2..3", whose second part is "2..3".
    bool valid = dots == std::string::npos
                     ? ReadNumber(item, &first) && ReadNumber(item, &last)
                     : ReadNumber(item.substr(0, dots), &first) && ReadNumber(item.substr(dots + 2), &last);
    if (!valid) return "\"" + item + "\" in \"" + text + "\" is neither a number nor a range like 750..760";
    if (last < first) return "the range \"" + item + "\" ends before it starts";
    // Checking the upper end is enough, as the range is known to be in order here.
    if (last > limit.last)
      return std::to_string(last) + " is past " + limit.lastIs + ", " + std::to_string(limit.last);
    // Both ends are at least 0, so the difference cannot overflow.
    if (std::uint64_t(last - first) >= MaxNumbers - listed.size()) {
      // Tested before the range is expanded. The difference is one less than the count: 0..999999
      // just fits an empty list, 0..1000000 does not.
      return "\"" + text + "\" lists more than " + std::to_string(MaxNumbers) + " frames";
    }
    // Stops at `last` before stepping past it: `last` may be the largest number there is.
    for (std::int64_t number = first;; ++number) {
      listed.push_back(number);
      if (number == last) break;
    }
    if (comma == std::string::npos) {
      *numbers = std::move(listed);
      return "";
    }
    start = comma + 1;
  }
}

// Problems are found from left to right and end the reading, so `read` may be partly filled when a
// message comes back; use it only after an empty string.
std::string ReadArguments(const std::vector<std::string>& arguments,
                          const std::vector<ListOption>& listOptions,
                          const std::vector<std::string>& extraOptions, Arguments* read) {
  auto listOption = [&](const std::string& option) {
    return std::find_if(listOptions.begin(), listOptions.end(),
                        [&](const ListOption& list) { return list.name == option; });
  };
  // Options and values go in pairs, and a value is taken as it stands: in "--png --sheet x" the
  // folder is "--sheet" and "x" is the unknown option.
  for (std::size_t i = 0; i < arguments.size(); i += 2) {
    const std::string& option = arguments[i];
    const auto list = listOption(option);
    bool known = list != listOptions.end() || option == "--png" || option == "--sheet" ||
                 std::find(extraOptions.begin(), extraOptions.end(), option) != extraOptions.end();
    if (!known) return "unknown option \"" + option + "\"";
    if (i + 1 >= arguments.size()) return option + " needs a value";
    const std::string& value = arguments[i + 1];
    if (list != listOptions.end()) {
      // The name is stored once a list has been accepted, so a second list is refused whether it
      // repeats the option or uses another one. Repeating --png, --sheet or an extra option
      // replaces the earlier value instead.
      if (!read->listOption.empty()) return "give one of " + read->listOption + " and " + option + ", once";
      std::string problem = ParseNumberList(value, list->limit, &read->numbers);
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
    // front() needs at least one entry in listOptions.
    std::string names = listOptions.front().name;
    for (std::size_t i = 1; i < listOptions.size(); ++i) names += " or " + listOptions[i].name;
    return names + " LIST is required";
  }
  return "";
}

int UsageError(const std::string& message) {
  std::fprintf(stderr, "quova-capture: %s (see quova-capture --help)\n", message.c_str());
  return 2;
}

}  // namespace capture
