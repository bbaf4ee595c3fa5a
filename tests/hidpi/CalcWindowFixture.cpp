/*
 * Builds the calculator dialog after setting the application's dialog colours, shows it for input
 * and gives tests its window, controls, density and device-pixel grabs. The destructor destroys
 * the window again. Every helper reaches the widgets through the created dialog.
 */
#include "tests/hidpi/CalcWindowFixture.h"
#include "platform/internal/BitmapImage.h"

#include "platform/CBitmap.h"
#include "platform/internal/WindowHandle.h"
#include "platform/internal/dialog/DialogColors.h"
#include "res/DialogColours.h"
#include "tests/platform/support/PointerDriver.h"

#include <QWidget>

CalcWindowTest::CalcWindowTest()
{
    SetApplicationDialogColors({kDialogBackground, kDialogText});
    EXPECT_TRUE(m_dialog.Create());
    ShowForInput(Window());
}

CalcWindowTest::~CalcWindowTest()
{
    m_dialog.DestroyWindow();
}

QWidget& CalcWindowTest::Window()
{
    return *ToWidget(m_dialog.GetSafeHwnd());
}

QWidget& CalcWindowTest::Control(int id)
{
    return *ToWidget(m_dialog.GetDlgItem(id));
}

qreal CalcWindowTest::Ratio()
{
    return Window().devicePixelRatioF();
}

QImage CalcWindowTest::Grab()
{
    return Window().grab().toImage();
}

QImage CalcWindowTest::DevicePixelsOf(const QImage& grab, const QRect& logical)
{
    // The cast truncates, so the area is right only at whole ratios. At 1.5 it would act as 1. At
    // 2, logical (319, 0, 25, 21) becomes device (638, 0, 50, 42).
    const int ratio = static_cast<int>(Ratio());
    return grab.copy(QRect(logical.topLeft() * ratio, logical.size() * ratio));
}

const QImage* CalcWindowTest::FaceAtRatio(CBitmap& bitmap)
{
    // Any ratio above 1 takes the dense face, which can be null for a bitmap without one.
    return Ratio() > 1 ? BitmapImage::Dense(bitmap) : BitmapImage::Of(bitmap);
}
