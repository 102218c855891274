// The document soak with a fixed seed, for a bounded time: random sequences of every edit
// command, each followed by the document's invariants. Longer runs with random seeds:
// scripts/soak (docs/fuzzing.md).

#include <gtest/gtest.h>

#include <chrono>

#include "document_soak.h"

namespace kanata {
namespace {

TEST(DocumentSoak, RandomCommandsKeepEveryInvariant) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  const soak::SoakReport report = soak::runSoak(20261214, deadline, KANATA_FIXTURES_DIR);
  EXPECT_FALSE(report.fault) << *report.fault;
  EXPECT_GT(report.commands, 0u);
}

}  // namespace
}  // namespace kanata
