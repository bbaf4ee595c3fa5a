#include "platform/CPaintDC.h"

#include "platform/CWnd.h"
#include "platform/internal/PainterDC.h"

#include <QPainter>
#include <QWidget>

CPaintDC::CPaintDC(CWnd* pWnd)
{
    HWND hWnd = pWnd != nullptr ? pWnd->GetSafeHwnd() : nullptr;
    // Qt lets a widget be painted on only while it handles its paint event.
    if (hWnd == nullptr || !hWnd->testAttribute(Qt::WA_WState_InPaintEvent)) {
        return;
    }
    AttachPainter(PaintTarget{nullptr, std::make_unique<QPainter>(hWnd), hWnd->font()});
}
