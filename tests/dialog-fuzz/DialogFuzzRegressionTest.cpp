// Sequences the dialog fuzzer found, kept as they failed. Each runs in a fresh
// calculator dialog with all of the fuzzer's checks after every event; a
// failing row prints the fuzzer's report and its name.
#include "res/CalcDlgIds.h"
#include "tests/dialog-fuzz/DialogFuzzer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Sequence {
    const char* name;
    std::vector<FuzzEvent> events;
};

void ExpectNoFindings(const std::vector<Sequence>& sequences)
{
    for (const Sequence& sequence : sequences) {
        SCOPED_TRACE(sequence.name);
        ListedEvents source(sequence.events);
        DialogFuzzer::Options options;
        options.keepGoing = true;
        DialogFuzzer fuzzer(source, options);
        EXPECT_TRUE(fuzzer.Run().findings.empty()) << "the fuzzer's report is above";
    }
}

FuzzEvent PasteText(const char16_t* text)
{
    return FuzzEvent::WithText(FuzzAction::Paste, QString::fromUtf16(text));
}

// A press on the caption bar starts a window move, which ends with the release.
const FuzzEvent kPressOnCaption[] = {FuzzEvent::MoveTo({150, 8}), FuzzEvent::Press(), FuzzEvent::MoveTo({170, 30})};

std::vector<FuzzEvent> MoveThen(std::initializer_list<FuzzEvent> events)
{
    std::vector<FuzzEvent> sequence(std::begin(kPressOnCaption), std::end(kPressOnCaption));
    sequence.insert(sequence.end(), events);
    return sequence;
}
} // namespace

// Text in a script that the dialog's font and the fonts it falls back to
// cannot shape: as the field laid it out, the toolkit wrote "OpenType support
// missing for "DejaVu Sans", script 11" on stderr, once for each font it tried.
TEST(DialogFuzzRegressionTest, TextInAnyScriptWritesNoLine)
{
    struct Row {
        const char* script;
        const char16_t* text;
    };
    static constexpr Row kRows[] = {
        {"Syriac", u"\u0710\u072a\u0721\u071d\u0710 \u0723\u0718\u072a\u071d\u071d\u0710"},
        {"Thaana", u"\u078b\u07a8\u0788\u07ac\u0780\u07a8\u0784\u07a6\u0790\u07b0"},
        {"Devanagari", u"\u0939\u093f\u0928\u094d\u0926\u0940 \u0915\u094d\u0937\u0924\u094d\u0930\u093f\u092f"},
        {"Bengali", u"\u09ac\u09be\u0982\u09b2\u09be \u0995\u09cd\u09b7"},
        {"Gurmukhi", u"\u0a2a\u0a70\u0a1c\u0a3e\u0a2c\u0a40"},
        {"Gujarati", u"\u0a97\u0ac1\u0a9c\u0ab0\u0abe\u0aa4\u0ac0"},
        {"Oriya", u"\u0b13\u0b21\u0b3c\u0b3f\u0b06"},
        {"Tamil", u"\u0ba4\u0bae\u0bbf\u0bb4\u0bcd \u0b95\u0bcd\u0bb7"},
        {"Telugu", u"\u0c24\u0c46\u0c32\u0c41\u0c17\u0c41"},
        {"Kannada", u"\u0c95\u0ca8\u0ccd\u0ca8\u0ca1"},
        {"Malayalam", u"\u0d2e\u0d32\u0d2f\u0d3e\u0d33\u0d02"},
        {"Sinhala", u"\u0dc3\u0dd2\u0d82\u0dc4\u0dbd \u0dc1\u0dca\u200d\u0dbb\u0dd3"},
        {"Khmer", u"\u1797\u17b6\u179f\u17b6\u1781\u17d2\u1798\u17c2\u179a \u179f\u17d2\u178f\u17d2\u179a\u17b8"},
    };
    std::vector<Sequence> sequences;
    for (const Row& row : kRows) {
        sequences.push_back({row.script,
                             {FuzzEvent::MoveOnto(IDC_EXPRESS, {20, 6}), FuzzEvent::Press(), FuzzEvent::Release(),
                              PasteText(row.text)}});
    }
    ExpectNoFindings(sequences);
}

// The release of a window move that never reaches the window: it was hidden
// or minimized meanwhile (the release went to whatever lay under the pointer),
// or a message box blocked it. The move kept the toolkit's pointer grab, so
// afterwards the window followed the pointer with no button down and no key
// showed its hover face.
TEST(DialogFuzzRegressionTest, WindowMoveEndsWithoutItsRelease)
{
    ExpectNoFindings({
        {"hidden",
         MoveThen({FuzzEvent::Window(FuzzAction::Hide), FuzzEvent::MoveTo({190, 60}), FuzzEvent::Release(),
                   FuzzEvent::Window(FuzzAction::Show), FuzzEvent::MoveTo({100, 100})})},
        {"minimized",
         MoveThen({FuzzEvent::Window(FuzzAction::Minimize), FuzzEvent::MoveTo({190, 60}), FuzzEvent::Release(),
                   FuzzEvent::Window(FuzzAction::Restore), FuzzEvent::MoveTo({100, 100})})},
        {"blocked by the message box of Enter with a field that is not a number",
         {FuzzEvent::MoveOnto(IDC_A1, {10, 6}), FuzzEvent::Press(), FuzzEvent::Release(),
          FuzzEvent::KeyPress(Qt::Key_A, Qt::ControlModifier), PasteText(u"x"), kPressOnCaption[0], kPressOnCaption[1],
          kPressOnCaption[2], FuzzEvent::KeyPress(Qt::Key_Return), FuzzEvent::MoveTo({190, 60}), FuzzEvent::Release(),
          FuzzEvent::KeyPress(Qt::Key_Return), FuzzEvent::MoveTo({100, 100})}},
    });
}

// Two presses whose releases never came (the window was minimized while the
// button was down) leave the toolkit believing a key still pressed: it sends
// that key the moves meant for elsewhere. The key took them for the pointer
// coming onto it, showed its hover face and took the capture with the
// pointer over another control, and kept both when a press there took the
// capture from it without a word, or began a window move beside it.
TEST(DialogFuzzRegressionTest, KeyTakesNoHoverFromMovesMeantForElsewhere)
{
    const auto pressLostTwice = [](FuzzEvent onKey) {
        const std::vector<FuzzEvent> pressLost = {
            onKey,
            FuzzEvent::Press(),
            FuzzEvent::Window(FuzzAction::Minimize),
            FuzzEvent::MoveTo({-35, 26}),
            FuzzEvent::Release(),
            FuzzEvent::Window(FuzzAction::Restore),
        };
        std::vector<FuzzEvent> events = pressLost;
        events.insert(events.end(), pressLost.begin(), pressLost.end());
        return events;
    };
    std::vector<FuzzEvent> onClose = pressLostTwice(FuzzEvent::MoveOnto(IDOK, {35, 1}));
    onClose.insert(onClose.end(), {FuzzEvent::MoveOnto(IDC_CLOSE, {5, 1}), FuzzEvent::Press(), FuzzEvent::Release()});
    // From "+/-" to the background between the keypad and the fields.
    std::vector<FuzzEvent> onBackground = pressLostTwice(FuzzEvent::MoveTo({198, 180}));
    onBackground.insert(onBackground.end(), {FuzzEvent::MoveTo({239, 177}), FuzzEvent::Press(), FuzzEvent::Release()});
    ExpectNoFindings({{"a press on Close", onClose}, {"a press on the background", onBackground}});
}

// A press of another button than the left one over the key that holds the
// capture, which the key leaves to its parent.
TEST(DialogFuzzRegressionTest, AnotherButtonOverAHoveredKeyKeepsItsCapture)
{
    ExpectNoFindings({{"the middle button",
                       {FuzzEvent::MoveTo({87, 130}), FuzzEvent::MoveTo({88, 128}), FuzzEvent::Press(Qt::MiddleButton),
                        FuzzEvent::MoveTo({86, 130}), FuzzEvent::Release(Qt::MiddleButton)}}});
}
