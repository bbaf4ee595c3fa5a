#include "platform/CPaintDC.h"

#include "platform/CWnd.h"
#include "platform/internal/PainterDC.h"
#include "platform/internal/WindowHandle.h"

#include <QPainter>
#include <QWidget>

CPaintDC::CPaintDC(CWnd* pWnd)
{
    QWidget* hWnd = pWnd != nullptr ? ToWidget(pWnd->GetSafeHwnd()) : nullptr;
    // Qt lets a widget be painted on only while it handles its paint event.
    if (hWnd == nullptr || !hWnd->testAttribute(Qt::WA_WState_InPaintEvent)) {
        return;
    }
    AttachPainter(PaintTarget{nullptr, std::make_unique<QPainter>(hWnd), hWnd->font()});
}
