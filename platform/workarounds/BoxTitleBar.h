#pragma once

#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QWidget>

// The title bar of a message box where the toolkit would draw the window's
// frame itself (Wayland), with minimise and maximise buttons a box must not
// have: the box goes frameless and this bar, over a top margin the box makes
// for it, shows the caption and a close box; a press on the bar moves the box
// through the window system. Where a window manager draws the frame (X11)
// the box keeps that frame and gets no bar.
class BoxTitleBar final : public QWidget {
public:
    // Gives box the bar when the window system needs one; box owns it.
    static void AddTo(QWidget& box);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit BoxTitleBar(QWidget& box);

    QPointer<QWidget> m_box;
    QLabel* m_caption;
    QToolButton* m_closeBox;
};
