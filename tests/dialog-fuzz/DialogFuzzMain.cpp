// The dialog fuzzer as a program: random events from a seed into the
// calculator dialog on Qt's offscreen platform (README: Dialog fuzzer).
//   dialog_fuzzer [--seed N] [--events N] [--keep-going] [--verbose] [--minimize]
// The seed comes first in its output; the same seed and number of events
// replay a run exactly. --minimize then cuts each finding's events down to
// the fewest that still fail the same way.
#include "tests/dialog-fuzz/DialogFuzzer.h"
#include "tests/dialog-fuzz/EventSource.h"
#include "tests/dialog-fuzz/Minimizer.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace {

constexpr long long kDefaultEvents = 100000;

struct Arguments {
    std::uint64_t seed = 0;
    long long events = kDefaultEvents;
    bool keepGoing = false;
    bool verbose = false;
    bool minimize = false;
};

std::optional<Arguments> Parse(int argc, char** argv)
{
    Arguments arguments;
    arguments.seed = std::random_device()();
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        const bool hasValue = index + 1 < argc;
        if (argument == "--seed" && hasValue) {
            arguments.seed = std::strtoull(argv[++index], nullptr, 10);
        } else if (argument == "--events" && hasValue) {
            arguments.events = std::strtoll(argv[++index], nullptr, 10);
        } else if (argument == "--keep-going") {
            arguments.keepGoing = true;
        } else if (argument == "--verbose") {
            arguments.verbose = true;
        } else if (argument == "--minimize") {
            arguments.minimize = true;
        } else {
            return std::nullopt;
        }
    }
    return arguments;
}

} // namespace

int main(int argc, char** argv)
{
    const std::optional<Arguments> arguments = Parse(argc, argv);
    if (!arguments) {
        std::fprintf(stderr, "usage: %s [--seed N] [--events N] [--keep-going] [--verbose] [--minimize]\n", argv[0]);
        return 2;
    }
    const std::string replay = "dialog_fuzzer --seed " + std::to_string(arguments->seed);
    std::printf("dialog fuzzer: seed %llu, %lld events\n", static_cast<unsigned long long>(arguments->seed),
                arguments->events);
    std::fflush(stdout);
    // The fuzzer plays the window system itself, on the platform that has none.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int toolkitArgc = 1;
    QApplication toolkit(toolkitArgc, argv);
    RandomEvents source(arguments->seed, arguments->events);
    DialogFuzzer::Options options;
    options.keepGoing = arguments->keepGoing;
    options.verbose = arguments->verbose;
    options.replay = replay;
    FuzzReport report;
    {
        DialogFuzzer fuzzer(source, options);
        report = fuzzer.Run();
    }
    std::printf("dialog fuzzer: %lld events in %.1f s (%.0f a second), %d dialogs, %d message boxes, %zu findings\n",
                report.events, report.seconds,
                report.seconds > 0 ? static_cast<double>(report.events) / report.seconds : 0.0, report.dialogs,
                report.boxes, report.findings.size());
    std::printf("dialog fuzzer: after the events a key showed hover %lld times, pressed %lld; the capture was held "
                "%lld times, a message box open %lld, a menu %lld\n",
                report.keyHovering, report.keyPressed, report.captureHeld, report.boxOpen, report.menuOpen);
    std::printf("dialog fuzzer: the slowest event took %.2f s: %s\n", report.slowestSeconds, report.slowest.c_str());
    for (const Finding& finding : arguments->minimize ? report.findings : std::vector<Finding>{}) {
        const std::optional<std::vector<FuzzEvent>> events = MinimizeFinding(finding);
        if (!events) {
            std::printf("dialog fuzzer: \"%s\" does not fail again in a dialog of its own\n", finding.kind.c_str());
            continue;
        }
        std::printf("dialog fuzzer: the fewest events that fail with \"%s\":\n", finding.kind.c_str());
        for (const FuzzEvent& event : *events) {
            std::printf("    %s\n", Describe(event).c_str());
        }
    }
    return report.findings.empty() ? 0 : 1;
}
