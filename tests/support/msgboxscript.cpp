#include "support/msgboxscript.h"

#include <QTest>

namespace {

// The script whose handler is set; a script made after it takes its place.
const MsgBoxScript* gCurrent = nullptr;

}  // namespace

MsgBoxScript::MsgBoxScript() {
    gCurrent = this;
    platform::setMsgBoxHandler([this](const platform::MsgBoxCall& call) {
        m_shown.append(call);
        if (m_answers.isEmpty()) {
            ++m_unexpected;
            QTest::qFail(qPrintable(QStringLiteral("unexpected message box: \"%1\"").arg(call.prompt)),
                         __FILE__, __LINE__);
            return int(platform::vbOK);
        }
        return m_answers.takeFirst();
    });
}

MsgBoxScript::~MsgBoxScript() {
    // A fixture made anew before the old one goes keeps its own handler.
    if (gCurrent != this) return;
    gCurrent = nullptr;
    platform::setMsgBoxHandler({});
}
