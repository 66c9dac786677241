#pragma once
// A network dialog test with a game server's end on the loopback interface:
// the peer sends what the server would and reads what the dialogs send.

#include <string>
#include <vector>

#include "net/net_dialog.h"
#include "tests/net/dialogs/net_dialog_fixture.h"
#include "tests/net/support/loopback_peer.h"
#include "tests/net/support/recording_sinks.h"

namespace nettest {

class NetSessionTest : public NetDialogTest {
protected:
    LoopbackPeer peer;
    EventLog log;
    RecordingDocument doc{log};
    NetSocketHolder holder;
    int m_boxes = 0;
    std::vector<std::string> players;

    NetSocketOptions Options() {
        NetSocketOptions o;
        o.desktop = &desktop;
        o.port = peer.Port();
        return o;
    }
    // A socket logged in as the document's, as when a game is on.
    void Connect() {
        holder = std::make_unique<CNetSocket>(nullptr, Options());
        ASSERT_TRUE(holder->Connect("127.0.0.1")) << holder->LastError();
        ASSERT_TRUE(peer.Accept());
        holder->m_pDoc = &doc;
    }

    void PeerSends(int type, const char* from, const char* to, const char* text = nullptr) {
        CMessage m;
        if (text)
            m.SetText(type, from, to, text);
        else
            m.Set(type, from, to, nullptr, -1);
        peer.SendMessage(m.ToWire());
    }
    // "type from>to" of what the dialogs sent, plus the text when there is one.
    std::vector<std::string> PeerReads(std::size_t count, int timeoutMs = 2000) {
        std::vector<std::string> out;
        for (const plat::WireMessage& w : peer.ReadMessages(count, timeoutMs)) {
            const CMessage m = CMessage::FromWire(w);
            std::string s = std::to_string(m.m_nType) + " " + m.m_strFrom + ">" + m.m_strTo;
            if (m.HasData()) s += " " + m.Text();
            out.push_back(s);
        }
        return out;
    }
    // Runs the desktop until cond holds (whatever arrives is handed out meanwhile).
    bool PumpFor(const std::function<bool()>& cond) {
        return PumpUntil(
            [this] {
                clock.Advance(1);
                desktop.RunPending();
            },
            cond);
    }
    // The box or dialog that runs modally now, when it is a T.
    template <class T>
    T* Modal() const {
        return dynamic_cast<T*>(desktop.ModalWindow());
    }
    // A scripted step for a box that a handler opens: notes its text (or its
    // script) and closes it with Enter.
    void AnswerBox(std::string& seen) {
        backend.Script([this, &seen] {
            if (auto* box = Modal<CNetErrorDlg>())
                seen = StaticText(*box, "msg");  // as shown
            else if (auto* dlg = Modal<CSkinDialog>())
                seen = "[" + dlg->ScriptName() + "]";
            Shot(("box_" + std::to_string(++m_boxes)).c_str());
            Press(plat::key::Return);
        });
    }
};

}  // namespace nettest
