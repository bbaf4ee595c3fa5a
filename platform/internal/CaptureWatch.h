#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

// Tells the mouse capture as soon as its holder can no longer take mouse
// input: a modal window blocks the holder's window, or that window is
// deactivated or hidden, or the holder is hidden or disabled. Owned by the
// capture (MouseCapture), which the news may end and so delete the watch.
class CaptureWatch final : public QObject {
public:
    CaptureWatch(QWidget& holder, std::function<void()> inputEnded);
    ~CaptureWatch() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_holder;
    QPointer<QWidget> m_window;
    std::function<void()> m_inputEnded;
};
