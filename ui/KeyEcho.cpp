/*
 * Builds what screen readers hear after a keypad key or Cal. KeyEcho formats the shown result when
 * it is made, and Say formats it again after the key's work and hands both texts and the key to
 * KeyAnnouncement, which picks the words. Both texts go through NumberText::Format, so "changed"
 * means the shown text changed, not the double. A compile-time check holds the table of operator
 * words to the keypad table.
 */
#include "ui/KeyEcho.h"

#include "engine/KeyCodes.h"
#include "platform/app/ScreenReader.h"
#include "text/NumberText.h"

#include <algorithm>
#include <array>

namespace {

// A two-operand key's operation as said while it waits for its second operand: "7 times".
struct WaitingWords {
    KeypadKey key;
    const char* words;
};

constexpr auto kWaitingWords = std::to_array<WaitingWords>({
    {KEY_ADD, "plus"},
    {KEY_SUBTRACT, "minus"},
    {KEY_MULTIPLY, "times"},
    {KEY_DIVIDE, "divided by"},
    {KEY_POWER, "to the power of"},
});

// Exactly the two-operand keys have words, each once.
constexpr bool EveryTwoOperandKeyHasItsWords()
{
    const auto isBinary = [](int key) {
        const KeypadKeyRow* row = FindKeypadKey(key);
        return row != nullptr && row->kind == KeyKind::Binary;
    };
    // Counting exactly one match also rejects a key listed twice.
    const auto hasWords = [](int key) { return std::ranges::count(kWaitingWords, key, &WaitingWords::key) == 1; };
    return std::ranges::all_of(kWaitingWords, isBinary, &WaitingWords::key)
        && std::ranges::all_of(kKeypadKeys, [&](const KeypadKeyRow& row) {
               return row.kind != KeyKind::Binary || hasWords(row.controlId);
           });
}

static_assert(EveryTwoOperandKeyHasItsWords(), "a two-operand key has no words, or words belong to another key");

// The words of a two-operand key, or null for any other key.
const char* WordsWhileWaiting(int key)
{
    const auto* found = std::ranges::find(kWaitingWords, key, &WaitingWords::key);
    return found == kWaitingWords.end() ? nullptr : found->words;
}

CString Shown(double value)
{
    return CString::FromUtf8(NumberText::Format(value));
}

} // namespace

CString KeyAnnouncement(int key, const CString& shownBefore, const CString& shownAfter)
{
    const bool changed = shownBefore != shownAfter;
    if (const char* waiting = WordsWhileWaiting(key)) {
        const CString words = CString::FromUtf8(waiting);
        // Example: "7" then KEY_ADD leaves "7", giving "7 plus"; "7" then KEY_MULTIPLY showing "9"
        // gives just "times", after the exchange's own "Result 9".
        return changed ? words : CString(shownAfter.Str() + u' ' + words.Str());
    }
    // An unchanged value gives "Still 7"; a changed one gives an empty string, since the exchange
    // already spoke it.
    return changed ? CString() : CString(u"Still " + shownAfter.Str());
}

KeyEcho::KeyEcho(const double& result)
    : m_result(result)
    , m_listening(ScreenReaderListens())
{
    // Formatting is skipped when no reader listens, so Say has nothing to compare and stays
    // silent.
    if (m_listening) {
        m_shownBefore = Shown(result);
    }
}

void KeyEcho::Say(HWND window, int key) const
{
    if (m_listening) {
        AnnounceToScreenReaders(window, KeyAnnouncement(key, m_shownBefore, Shown(m_result)));
    }
}
