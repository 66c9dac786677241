#pragma once
// A dialog and a document that write what reaches them into one log, and
// can act (delete the socket, run a nested loop) from inside a handler.
#include <functional>
#include <string>
#include <vector>

#include "net/message.h"
#include "net/net_sinks.h"

using EventLog = std::vector<std::string>;

inline std::string Describe(const char* who, const CMessage& m) {
    std::string s = who;
    s.append(" ").append(std::to_string(m.m_nType));
    if (m.HasData()) s.append(" ").append(m.Text());
    return s;
}

class RecordingDialog final : public NetDialogSink {
public:
    explicit RecordingDialog(EventLog& log) : m_log(log) {}
    void OnNetMessage(CMessage& m) override {
        m_log.push_back(Describe("dialog", m));
        if (onMessage) onMessage(m);
    }
    void NotifyConnectionBroken() override {
        m_log.push_back("dialog broken");
        if (onBroken) onBroken();
    }
    std::function<void(CMessage&)> onMessage;
    std::function<void()> onBroken;

private:
    EventLog& m_log;
};

class RecordingDocument final : public NetDocumentSink {
public:
    explicit RecordingDocument(EventLog& log) : m_log(log) {}
    void OnNetMessage(CMessage& m) override {
        m_log.push_back(Describe("doc", m));
        if (onMessage) onMessage(m);
    }
    void Disconnect() override {
        m_log.push_back("doc disconnect");
        if (onDisconnect) onDisconnect();
    }
    std::function<void(CMessage&)> onMessage;
    std::function<void()> onDisconnect;

private:
    EventLog& m_log;
};
