#pragma once

#include <QList>
#include <QString>

#include "platform/msgbox.h"

// Answers message boxes in place of the user. Each expected box is queued with its answer; a box that
// comes when none is expected fails the running test and is answered OK (so a modal loop never hangs).
class MsgBoxScript {
  public:
    MsgBoxScript();
    ~MsgBoxScript();
    MsgBoxScript(const MsgBoxScript&) = delete;
    MsgBoxScript& operator=(const MsgBoxScript&) = delete;

    void expect(int answer) { m_answers.append(answer); }
    // Every box shown so far, in order.
    const QList<platform::MsgBoxCall>& shown() const { return m_shown; }
    int pending() const { return int(m_answers.size()); }
    int unexpected() const { return m_unexpected; }

  private:
    QList<int> m_answers;
    QList<platform::MsgBoxCall> m_shown;
    int m_unexpected = 0;
};
