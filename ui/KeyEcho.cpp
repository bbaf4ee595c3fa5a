#include "ui/KeyEcho.h"

#include "engine/KeyCodes.h"
#include "platform/core/NumberText.h"
#include "platform/dialog/ScreenReader.h"

#include <array>
#include <utility>

namespace {

// The operation that waits after an operator key, as it is said: "7 times".
constexpr auto kOperationWords = std::to_array<std::pair<int, const char16_t*>>({
    {KEY_ADD, u"plus"},
    {KEY_SUBTRACT, u"minus"},
    {KEY_MULTIPLY, u"times"},
    {KEY_DIVIDE, u"divided by"},
    {KEY_POWER, u"to the power of"},
});

CString Shown(double value)
{
    return CString::FromUtf8(NumberText::Format(value));
}

} // namespace

CString KeyAnnouncement(int key, const CString& shownBefore, const CString& shownAfter)
{
    const bool changed = shownBefore != shownAfter;
    for (const auto& [operatorKey, words] : kOperationWords) {
        if (operatorKey == key) {
            return changed ? CString(words) : CString(shownAfter.Str() + u' ' + words);
        }
    }
    return changed ? CString() : CString(u"Still " + shownAfter.Str());
}

KeyEcho::KeyEcho(const double& result)
    : m_result(result)
    , m_listening(ScreenReaderListens())
{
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
