// How long flightdesk takes to refuse or accept a login, for a name it knows and one it
// does not, on accounts of mixed costs: the cheapest libsodium allows and the delivered
// interactive one. The three times must not tell the names apart.
#include <benchmark/benchmark.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "flightdesk/account_match.h"
#include "flightdesk/password_hash.h"
#include "flightdesk/tables.h"

namespace {

// Tries per entry: enough for a median that a few slow ones do not move.
constexpr int LoginTries = 50;

void SetUpMixedAccounts() {
  if (!startPasswordHashing()) throw std::runtime_error("libsodium does not start");
  std::vector<AccountLine> lines;
  const struct {
    const char* userName;
    HashCost cost;
  } accounts[] = {{"cheap", HashCost::cheapest}, {"agent", HashCost::interactive}};
  int number = 0;
  for (const auto& account : accounts) {
    std::string stored;
    if (!hashPassword("secret", account.cost, stored)) throw std::runtime_error("not enough memory to hash");
    ++number;
    lines.push_back({number, number, account.userName, stored});
  }
  fillAccountTable(lines);
}

void Login(benchmark::State& state, const char* userName) {
  SetUpMixedAccounts();
  for (auto _ : state) {
    const std::optional<int> opened = matchingAccount(userName, "wrong");
    benchmark::DoNotOptimize(opened);
  }
}
// One try per repetition: the figures are the mean, median and spread of the tries.
void EachTry(benchmark::internal::Benchmark* entry) {
  entry->Iterations(1)->Repetitions(LoginTries)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
}
BENCHMARK_CAPTURE(Login, known_cheapest, "cheap")->Name("login/known_cheapest")->Apply(EachTry);
BENCHMARK_CAPTURE(Login, known_interactive, "agent")->Name("login/known_interactive")->Apply(EachTry);
BENCHMARK_CAPTURE(Login, unknown, "nobody")->Name("login/unknown")->Apply(EachTry);

}  // namespace
