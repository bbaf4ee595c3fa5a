#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

// Ends the mouse capture as soon as its holder can no longer take mouse input:
// a modal window blocks the holder's window, that window is deactivated or
// hidden, or the holder is hidden, disabled or destroyed. The holder is sent
// WM_CANCELMODE first, so that it can end what it shows while it follows the
// pointer. Owned by the capture (MouseCapture), which the end deletes.
class CaptureWatch final : public QObject {
public:
    explicit CaptureWatch(QWidget& holder);
    ~CaptureWatch() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_holder;
    QPointer<QWidget> m_window;
};
