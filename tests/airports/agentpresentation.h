#pragma once

#include <QPlainTextEdit>
#include <QStringList>
#include <memory>

#include "airports/frmMain.h"
#include "platform/agent/agentrequests.h"
#include "support/msgboxscript.h"
#include "support/programfolder.h"

// What the assistant tests of the main window share: a fresh program folder with language files, the main
// window loaded in it, and the requests made of its character control.
class AgentPresentationFixture {
  public:
    AgentPresentationFixture() {
        m_folder = std::make_unique<ProgramFolder>();
        m_folder->write(QStringLiteral("English.lng"),
                        "[frmMain]\r\nFrame1.Caption=\"AIRPORT DATABASE\"\r\n");
        m_folder->write(QStringLiteral("Italiano.lng"),
                        "[frmMain]\r\nFrame1.Caption=\"ARCHIVIO AEROPORTI\"\r\n");
        m_previous = platform::setAgentRequestObserver([this](const QString& r) { m_requests.append(r); });
        frmMain::instance().Load();
    }
    ~AgentPresentationFixture() {
        frmMain::instance().Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::setAgentRequestObserver(std::move(m_previous));
    }
    AgentPresentationFixture(const AgentPresentationFixture&) = delete;
    AgentPresentationFixture& operator=(const AgentPresentationFixture&) = delete;

    ProgramFolder& folder() { return *m_folder; }
    MsgBoxScript& boxes() { return m_boxes; }
    QPlainTextEdit* txtFile() {
        return frmMain::instance().controlAs<QPlainTextEdit>(QStringLiteral("TxtFile"));
    }
    // The requests since the last call.
    QStringList takeRequests() { return std::exchange(m_requests, {}); }

  private:
    std::unique_ptr<ProgramFolder> m_folder;
    MsgBoxScript m_boxes;
    QStringList m_requests;
    platform::AgentRequestObserver m_previous;
};
