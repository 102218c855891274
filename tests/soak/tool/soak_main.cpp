// document_soak [--seed N] [--seconds S] [--sequence SEED]: runs the document soak from seed N
// (a random one when not given) for S seconds (60 by default), or one sequence alone, and
// prints the seed, the sequences and commands run, and the first broken invariant.

#include <charconv>
#include <chrono>
#include <cstdio>
#include <random>
#include <string_view>

#include "../document_soak.h"

namespace {

bool number(const char* text, uint32_t& value) {
  const std::string_view s(text);
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  return error == std::errc() && end == s.data() + s.size();
}

}  // namespace

int main(int argc, char* argv[]) {
  uint32_t seed = std::random_device{}();
  uint32_t seconds = 60;
  uint32_t sequence = 0;
  bool single = false;
  for (int i = 1; i < argc; i += 2) {
    const std::string_view option(argv[i]);
    const bool ok = i + 1 < argc && ((option == "--seed" && number(argv[i + 1], seed)) ||
                                     (option == "--seconds" && number(argv[i + 1], seconds)) ||
                                     (option == "--sequence" && number(argv[i + 1], sequence)));
    if (!ok) {
      std::fprintf(stderr, "usage: document_soak [--seed N] [--seconds S] [--sequence SEED]\n");
      return 2;
    }
    single = single || option == "--sequence";
  }
  const auto report =
      single ? kanata::soak::runSoakSequence(sequence, KANATA_FIXTURES_DIR)
             : kanata::soak::runSoak(
                   seed, std::chrono::steady_clock::now() + std::chrono::seconds(seconds),
                   KANATA_FIXTURES_DIR);
  std::printf("seed %u: %llu sequences, %llu commands\n", single ? sequence : seed,
              static_cast<unsigned long long>(report.sequences),
              static_cast<unsigned long long>(report.commands));
  if (report.fault) {
    std::printf("%s\n", report.fault->c_str());
    return 1;
  }
  return 0;
}
