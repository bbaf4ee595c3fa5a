#pragma once

// A control that can end a press in progress without a click, as the default
// processing of WM_CANCELMODE asks of it.
class PressCancel {
public:
    virtual void CancelPress() = 0;

protected:
    PressCancel() = default;
    ~PressCancel() = default;
    PressCancel(const PressCancel&) = default;
    PressCancel& operator=(const PressCancel&) = default;
};
