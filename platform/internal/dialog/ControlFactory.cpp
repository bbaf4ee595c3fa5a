/*
 * Turns one dialog template item into a widget parented to the dialog, picking the widget by the
 * item's class and, for buttons and static texts, by the type bits of its style. Radio buttons and
 * check boxes report their clicks to the dialog through SendNotification; push buttons and group
 * boxes are left to ButtonControl and GroupBoxControl.
 */
#include "platform/internal/dialog/ControlFactory.h"

#include "platform/dialog/DialogStyles.h"
#include "platform/internal/ButtonControl.h"
#include "platform/internal/ControlData.h"
#include "platform/internal/ControlNotification.h"
#include "platform/internal/dialog/EditControl.h"
#include "platform/internal/dialog/GroupBoxControl.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

namespace {

void NotifyOnClick(QAbstractButton& button)
{
    // The button is the connection's context, so the connection and its reference to the button go
    // when the button is destroyed.
    QObject::connect(&button, &QAbstractButton::clicked, &button, [&button] { SendNotification(button, BN_CLICKED); });
}

// Radio buttons, check boxes and group boxes are buttons by class; the style
// picks which. Every other kind is a push button.
QWidget* CreateButton(QWidget& dialog, const QString& caption, DWORD style)
{
    // Only the type bits are compared, so BS_AUTORADIOBUTTON | WS_TABSTOP still makes a radio
    // button; any type not listed becomes a push button.
    switch (style & BS_TYPEMASK) {
    case BS_AUTORADIOBUTTON: {
        auto* radio = new Control<QRadioButton>(caption, &dialog);
        NotifyOnClick(*radio);
        return radio;
    }
    case BS_AUTOCHECKBOX: {
        auto* box = new Control<QCheckBox>(caption, &dialog);
        NotifyOnClick(*box);
        return box;
    }
    case BS_GROUPBOX:
        return new GroupBoxControl(caption, &dialog);
    default: {
        auto* button = new ButtonControl(&dialog);
        button->setText(caption);
        return button;
    }
    }
}

QWidget* CreateStatic(QWidget& dialog, const QString& caption, DWORD style)
{
    auto* label = new Control<QLabel>(caption, &dialog);
    // Plain text, so a caption holding '<' is never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    // Any type other than SS_RIGHT and SS_CENTER aligns left; all three keep the text at the top.
    switch (style & SS_TYPEMASK) {
    case SS_RIGHT:
        label->setAlignment(Qt::AlignRight | Qt::AlignTop);
        break;
    case SS_CENTER:
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        break;
    default:
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        break;
    }
    // Without focus, the builder's ApplyStyle leaves the label out of the Tab order whatever
    // WS_TABSTOP says.
    label->setFocusPolicy(Qt::NoFocus);
    // Static texts let the mouse through to the dialog, which can then be dragged by them.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace

QWidget* CreateControl(QWidget& dialog, const DialogControlTemplate& item)
{
    const QString caption = QString::fromUtf8(item.caption);
    switch (item.controlClass) {
    case DialogControlClass::Button:
        return CreateButton(dialog, caption, item.style);
    case DialogControlClass::Edit:
        return new EditControl(&dialog, item.style);
    case DialogControlClass::Static:
        return CreateStatic(dialog, caption, item.style);
    }
    // A class value outside the enumerators falls out of the switch and gives null.
    return nullptr;
}
