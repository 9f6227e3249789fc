#include "support/msgboxscript.h"

#include <QTest>

MsgBoxScript::MsgBoxScript() {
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
    platform::setMsgBoxHandler({});
}
