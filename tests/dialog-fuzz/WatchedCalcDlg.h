#pragma once

#include "ui/CalcDlg.h"

#include <QString>

#include <functional>
#include <string>

// The calculator dialog, watched at its data exchange: every refresh (the
// exchange that writes the bound values to the controls) must leave the
// result field showing m_dResult as the dialog writes numbers
// (NumberText::Format). It also tells whether the user has changed the
// result field since the last refresh. Test code: the fuzzer's one seam into
// the dialog beyond its public members.
class WatchedCalcDlg final : public CCalcDlg {
public:
    using Complaint = std::function<void(const std::string&)>;

    explicit WatchedCalcDlg(Complaint complaint);

    BOOL OnInitDialog() override;

    QString ResultText() const;
    // m_dResult as a refresh writes it.
    QString ResultAsWritten() const;
    // Whether the result field holds what the last refresh wrote, the user
    // having typed, pasted or undone nothing there since.
    bool ResultUntouched() const { return !m_resultEdited; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    Complaint m_complaint;
    bool m_refreshing = false;
    bool m_resultEdited = false;
};
