/*
 * Drives a lobby step by step and reads back what it sent. Messages go in through Connect and
 * Send, the output object appends each reply to one growing list, and the query methods pick from
 * that list by session and type. In these helpers the clock moves only in Pass, and password jobs
 * run only where RunAll is called, so a test decides when an answer can appear. Connect has to
 * come before Send, since it makes the lobby when Start has not.
 */
#include "tests/server/support/lobby_fixture.h"

namespace server_test {

std::string RecordingOutput::LastList(server::SessionId session) const {
    std::string list;
    // Each match overwrites the one before, so the newest list wins.
    for (const Sent& s : sent)
        if (s.session == session && s.message.type == MSG_LOGIN) list = plat::WireDataToText(s.message.data);
    return list;
}

int RecordingOutput::ListCount(server::SessionId session) const {
    int count = 0;
    // The condition is a bool, which adds 1 for a match and 0 otherwise.
    for (const Sent& s : sent) count += s.session == session && s.message.type == MSG_LOGIN;
    return count;
}

std::vector<plat::WireMessage> RecordingOutput::Others(server::SessionId session) const {
    std::vector<plat::WireMessage> out;
    for (const Sent& s : sent)
        if (s.session == session && s.message.type != MSG_LOGIN) out.push_back(s.message);
    return out;
}

std::vector<int> RecordingOutput::Types(server::SessionId session) const {
    std::vector<int> out;
    for (const Sent& s : sent)
        if (s.session == session) out.push_back(s.message.type);
    return out;
}

bool RecordingOutput::Logged(const std::string& part) const {
    for (const std::string& line : log)
        if (line.find(part) != std::string::npos) return true;
    return false;
}

server::LobbySettings LobbyTest::BaseSettings() {
    server::LobbySettings settings;
    settings.hashCost = server::HashCost::Minimum();
    settings.listInterval = std::chrono::milliseconds(0);
    return settings;
}

void LobbyTest::SetUp() {
    m_folder = MakeTempFolder("lobby");
    ASSERT_TRUE(m_accounts.Open((m_folder / "accounts.db").string()));
}

void LobbyTest::Start(server::LobbySettings settings) {
    // The lambda reads m_now at each call, so moving m_now is enough to move the lobby's clock. It
    // replaces any clock the caller put in the settings.
    settings.now = [this] { return m_now; };
    m_lobby = std::make_unique<server::Lobby>(m_accounts, m_output, m_passwords, std::move(settings));
}

void LobbyTest::TearDown() {
    // The lobby was built over the store, so it goes first, then the store is closed, and only
    // then is the folder deleted.
    m_lobby.reset();
    m_accounts.Close();
    std::filesystem::remove_all(m_folder);
}

void LobbyTest::Connect(server::SessionId id, const std::string& address) {
    // A lobby already made by Start() is kept, so a test with its own settings calls Start()
    // before its first Connect().
    if (!m_lobby) Start(BaseSettings());
    m_lobby->Connected(id, address);
}

void LobbyTest::Send(server::SessionId id, const plat::WireMessage& message) {
    m_lobby->Received(id, message);
}

void LobbyTest::TryLogIn(server::SessionId id, const std::string& name, const std::string& password,
                         bool run) {
    Send(id, TextMessage(MSG_LOGIN, name, "", password));
    // Without this the log-in has no finished password check, and the test can act in between.
    if (run) m_passwords.RunAll(*m_lobby);
}

void LobbyTest::LogIn(server::SessionId id, const std::string& name, const std::string& address) {
    Connect(id, address);
    TryLogIn(id, name);
    // A failed ASSERT here leaves only this helper; the calling test goes on.
    ASSERT_EQ(LastAnswer(id), MSG_LOGIN) << name;
}

int LobbyTest::LastAnswer(server::SessionId id) const {
    int answer = -1;
    for (const Sent& s : m_output.sent)
        if (s.session == id && (s.message.type == MSG_LOGIN || s.message.type == MSG_LOGIN_REFUSED ||
                                s.message.type == MSG_WRONG_NAME))
            answer = s.message.type;
    return answer;
}

void LobbyTest::Pass(std::chrono::milliseconds time) {
    // The clock moves before Tick so that the lobby sees the new time, and password jobs run last
    // to include those the tick may have caused.
    m_now += time;
    m_lobby->Tick();
    m_passwords.RunAll(*m_lobby);
}

void LobbyTest::StartGame(server::SessionId white, const std::string& whiteName, server::SessionId black,
                          const std::string& blackName) {
    Send(white, Message(MSG_OFFER, whiteName, blackName));
    Send(black, Message(MSG_ACCEPT, blackName, whiteName));
}

void LobbyTest::Move(server::SessionId id, const std::string& from, const std::string& to, const char* a,
                     const char* b) {
    // "e2" to "e4" becomes squares 52 and 36, with MoveRecord's default promotion of 7.
    Send(id, Message(MSG_MOVE, from, to, MoveRecord(SquareOf(a), SquareOf(b))));
}

}  // namespace server_test
