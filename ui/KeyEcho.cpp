#include "ui/KeyEcho.h"

#include "engine/KeyCodes.h"
#include "platform/app/ScreenReader.h"
#include "platform/core/NumberText.h"

namespace {

CString Shown(double value)
{
    return CString::FromUtf8(NumberText::Format(value));
}

} // namespace

CString KeyAnnouncement(int key, const CString& shownBefore, const CString& shownAfter)
{
    const bool changed = shownBefore != shownAfter;
    if (const KeypadKeyRow* row = FindKeypadKey(key); row != nullptr && row->waitingWords != nullptr) {
        const CString words = CString::FromUtf8(row->waitingWords);
        return changed ? words : CString(shownAfter.Str() + u' ' + words.Str());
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
