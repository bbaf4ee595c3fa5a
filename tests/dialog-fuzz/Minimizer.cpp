/*
 * Shrinks a finding's event list by replaying candidates through a fresh DialogFuzzer fed by
 * ListedEvents. It keeps each removal after which a finding of the same kind still appears.
 */
#include "tests/dialog-fuzz/Minimizer.h"

#include <algorithm>

namespace {

// Returns true when replaying the events yields any finding of the given kind; findings of other
// kinds do not count.
bool FailsAs(const std::vector<FuzzEvent>& events, const std::string& kind)
{
    ListedEvents source(events);
    DialogFuzzer::Options options;
    options.keepGoing = true;
    options.quiet = true;
    DialogFuzzer fuzzer(source, options);
    const FuzzReport report = fuzzer.Run();
    return std::ranges::any_of(report.findings, [&kind](const Finding& found) { return found.kind == kind; });
}

} // namespace

std::optional<std::vector<FuzzEvent>> MinimizeFinding(const Finding& finding)
{
    std::vector<FuzzEvent> events = finding.events;
    // A list that does not fail on its own cannot be shrunk, so the caller gets none.
    if (!FailsAs(events, finding.kind)) {
        return std::nullopt;
    }
    // Run lengths halve down to 1; for 10 events they are 5, 2, 1, and the loop ends when run
    // reaches 0.
    for (std::size_t run = std::max<std::size_t>(events.size() / 2, 1); run >= 1; run /= 2) {
        for (std::size_t start = 0; start < events.size();) {
            std::vector<FuzzEvent> candidate = events;
            const auto first = candidate.begin() + static_cast<std::ptrdiff_t>(start);
            candidate.erase(first, first + static_cast<std::ptrdiff_t>(std::min(run, events.size() - start)));
            if (FailsAs(candidate, finding.kind)) {
                events = std::move(candidate);
            } else {
                // After a successful removal, start stays put, because the later events have moved
                // into the removed run's place.
                start += run;
            }
        }
    }
    return events;
}
