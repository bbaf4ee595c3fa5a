#pragma once

#include "tests/dialog-fuzz/DialogFuzzer.h"

#include <optional>
#include <vector>

// The fewest of a finding's events that still fail the same way, each
// candidate replayed in a fresh dialog: the sequence to keep as a
// regression case. Removes ever smaller runs of events while the failure
// stays. None when the events alone do not fail again in a fresh dialog (a
// failure that an earlier dialog of the run set up, or one the toolkit shows
// once in a process).
std::optional<std::vector<FuzzEvent>> MinimizeFinding(const Finding& finding);
