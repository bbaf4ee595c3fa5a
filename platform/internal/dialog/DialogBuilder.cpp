#include "platform/internal/dialog/DialogBuilder.h"

#include "platform/dialog/DialogStyles.h"
#include "platform/internal/ControlData.h"
#include "platform/internal/FontFaces.h"
#include "platform/internal/QtColor.h"
#include "platform/internal/access/AccessibleInterfaces.h"
#include "platform/internal/access/Announcer.h"
#include "platform/internal/dialog/ControlFactory.h"
#include "platform/internal/dialog/DialogColors.h"
#include "platform/internal/dialog/DialogUnits.h"

#include <QFont>
#include <QPalette>

#include <algorithm>
#include <array>

namespace {

QRect PixelRect(const DialogControlTemplate& item)
{
    using namespace DialogUnits;
    return QRect(ToPixelsX(item.x), ToPixelsY(item.y), ToPixelsX(item.width), ToPixelsY(item.height));
}

// Screen readers name a control by the template's words for it, else by its
// caption; an edit field has none and is named by the static text just before
// it, its label.
void ApplyAccessibility(QWidget& control, const DialogTemplate& dialogTemplate, std::size_t index)
{
    const DialogControlTemplate& item = dialogTemplate.controls[index];
    if (item.description != nullptr) {
        control.setAccessibleDescription(QString::fromUtf8(item.description));
    }
    if (item.name != nullptr) {
        control.setAccessibleName(QString::fromUtf8(item.name));
        return;
    }
    const DialogControlTemplate* label = index > 0 ? &dialogTemplate.controls[index - 1] : nullptr;
    if (item.controlClass == DialogControlClass::Edit && label != nullptr
        && label->controlClass == DialogControlClass::Static) {
        control.setAccessibleName(QString::fromUtf8(label->caption));
    } else {
        control.setAccessibleName(QString::fromUtf8(item.caption));
    }
}

void ApplyStyle(QWidget& control, DWORD style)
{
    if (control.focusPolicy() != Qt::NoFocus) {
        control.setFocusPolicy((style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    }
    control.setEnabled((style & WS_DISABLED) == 0);
    if ((style & WS_VISIBLE) == 0) {
        control.hide();
    }
}

void ApplyDialogColors(QWidget& window)
{
    const std::optional<DialogColors> colors = ApplicationDialogColors();
    if (!colors) {
        return;
    }
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, ToQColor(colors->background));
    palette.setColor(QPalette::WindowText, ToQColor(colors->text));
    window.setPalette(palette);
}

Qt::WindowFlags WindowFlagsOf(DWORD style)
{
    if ((style & WS_CAPTION) == WS_CAPTION) {
        return Qt::Dialog;
    }
    return Qt::Dialog | Qt::FramelessWindowHint;
}

// The template's font. "MS Sans Serif" is a bitmap face drawn at 8, 10, 12, 14,
// 18 and 24 points: a size between two of them gets the smaller, so a 9-point
// request draws with the 8-point face, 11 pixels at 96 dpi.
QFont DialogFont(const DialogTemplate& dialogTemplate)
{
    const QString face = QString::fromUtf8(dialogTemplate.fontFace);
    int points = dialogTemplate.fontPointSize;
    if (SameFaceName(face, kDialogBitmapFace)) {
        static constexpr auto kBitmapSizes = std::to_array({8, 10, 12, 14, 18, 24});
        const auto larger = std::upper_bound(kBitmapSizes.begin(), kBitmapSizes.end(), points);
        points = larger == kBitmapSizes.begin() ? kBitmapSizes.front() : *(larger - 1);
    }
    QFont font(ResolveFaceName(face));
    font.setPixelSize(DialogUnits::MulDiv(points, 96, 72));
    return font;
}

} // namespace

DialogWindow BuildDialogWindow(const DialogTemplate& dialogTemplate)
{
    using namespace DialogUnits;
    InstallAccessibleInterfaces();
    DialogWindow dialog;
    dialog.window = std::make_unique<QWidget>(nullptr, WindowFlagsOf(dialogTemplate.style));
    QWidget& window = *dialog.window;
    window.setFont(DialogFont(dialogTemplate));
    window.setFixedSize(ToPixelsX(dialogTemplate.width), ToPixelsY(dialogTemplate.height));
    window.move(ToPixelsX(dialogTemplate.x), ToPixelsY(dialogTemplate.y));
    ApplyDialogColors(window);

    const std::span<const DialogControlTemplate> items = dialogTemplate.controls;
    // Creation order is Qt's focus chain, so Tab follows the template.
    for (std::size_t index = 0; index < items.size(); ++index) {
        QWidget* control = CreateControl(window, items[index]);
        SetControlId(*control, items[index].id);
        SetControlStyle(*control, items[index].style);
        control->setGeometry(PixelRect(items[index]));
        ApplyAccessibility(*control, dialogTemplate, index);
        ApplyStyle(*control, items[index].style);
        dialog.controls.push_back(control);
    }
    // Each lowered control goes beneath those before it: the first ends on top.
    for (QWidget* control : dialog.controls) {
        control->lower();
    }
    // Not a control: it tells screen readers what the program writes into fields.
    new Announcer(window);
    return dialog;
}
