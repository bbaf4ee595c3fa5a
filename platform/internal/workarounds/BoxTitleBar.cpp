/*
 * Gives message boxes a drawn title bar where the toolkit draws frames on Wayland. AddTo makes the
 * box frameless, creates the bar as the box's child and grows the top margin of the box's layout
 * by the bar's height, so the content starts below the bar. The bar then follows the box through
 * an event filter: it fits its width on resize and show, and copies title changes. A left press on
 * the bar asks the window system to move the box.
 */
#include "platform/internal/workarounds/BoxTitleBar.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QWindow>

namespace {

bool ToolkitDrawsFrames()
{
    return QGuiApplication::platformName().startsWith(u"wayland");
}

} // namespace

void BoxTitleBar::AddTo(QWidget& box)
{
    // A box without a layout gets no bar, since the room for the bar is made in the layout's
    // margin.
    if (!ToolkitDrawsFrames() || box.layout() == nullptr) {
        return;
    }
    box.setWindowFlag(Qt::FramelessWindowHint);
    // Owned by the box, as its child.
    auto* bar = new BoxTitleBar(box); // NOLINT(cppcoreguidelines-owning-memory)
    QMargins margins = box.layout()->contentsMargins();
    // For example, a top margin of 11 and a bar 24 high give 35.
    margins.setTop(margins.top() + bar->sizeHint().height());
    box.layout()->setContentsMargins(margins);
}

BoxTitleBar::BoxTitleBar(QWidget& box)
    : QWidget(&box)
    , m_box(&box)
    , m_caption(new QLabel(box.windowTitle(), this))
    , m_closeBox(new QToolButton(this))
{
    QFont bold = m_caption->font();
    bold.setBold(true);
    m_caption->setFont(bold);
    m_closeBox->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    m_closeBox->setAutoRaise(true);
    m_closeBox->setFocusPolicy(Qt::NoFocus);
    m_closeBox->setAccessibleName(QStringLiteral("Close"));
    connect(m_closeBox, &QToolButton::clicked, &box, &QWidget::close);
    auto* row = new QHBoxLayout(this); // NOLINT(cppcoreguidelines-owning-memory): owned by the bar
    row->setContentsMargins(8, 2, 2, 2);
    row->addWidget(m_caption, 1);
    row->addWidget(m_closeBox);
    box.installEventFilter(this);
}

void BoxTitleBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window).darker(115));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(rect().bottomLeft(), rect().bottomRight());
}

void BoxTitleBar::mousePressEvent(QMouseEvent* event)
{
    // The result of startSystemMove is not checked; the press goes on to QWidget's handling either
    // way.
    if (event->button() == Qt::LeftButton && m_box && m_box->windowHandle() != nullptr) {
        m_box->windowHandle()->startSystemMove();
    }
    QWidget::mousePressEvent(event);
}

bool BoxTitleBar::eventFilter(QObject* watched, QEvent* event)
{
    // The bar spans the box's top edge whatever size the box takes.
    if (watched == m_box && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
        setGeometry(0, 0, m_box->width(), sizeHint().height());
        // raise puts the bar back above the box's other children, which could otherwise stack over
        // it.
        raise();
    }
    if (watched == m_box && event->type() == QEvent::WindowTitleChange) {
        m_caption->setText(m_box->windowTitle());
    }
    // Returns false, so the box still handles every event it watches itself.
    return false;
}
