// Logging in: names checked, passwords hashed and checked by the workers,
// guessing slowed and limited, and connections that never log in bounded.
#include <utility>
#include <vector>

#include "net/message_types.h"
#include "platform/sock/cp1251.h"
#include "server/lobby.h"
#include "server/lobby_session.h"
#include "server/name_rules.h"

namespace server {
namespace {

// Names arrive converted from the code page; the rules are about its bytes.
bool ValidWireName(const std::string& utf8) {
    bool exact = true;
    const std::string bytes = plat::Utf8ToCp1251(utf8, &exact);
    return exact && IsValidPlayerName(bytes);
}

}  // namespace

void Lobby::OnLogin(Session& session, const plat::WireMessage& message) {
    // The client waits for the answer to one attempt before it makes the next.
    if (session.logIn == Session::LogIn::kHeld || session.logIn == Session::LogIn::kChecking) return;
    session.logIn = Session::LogIn::kAnswered;
    const std::string& name = message.from;
    if (!ValidWireName(name)) return RefuseName(session, name, "refused name");
    // Hashing and comparing work on the bytes as they came, like every client that sent them.
    std::string password = plat::WireDataBytes(message.data);
    const auto delay = m_limits.DelayFor(name, session.address, Now());
    if (delay.count() > 0) {
        session.logIn = Session::LogIn::kHeld;
        session.attemptName = name;
        session.attemptPassword = std::move(password);
        session.heldUntil = Now() + delay;
        return;
    }
    CheckLogin(session, name, password);
}

void Lobby::CheckLogin(Session& session, const std::string& name, const std::string& password) {
    session.logIn = Session::LogIn::kAnswered;
    const std::optional<Account> account = m_accounts.Find(name);
    if (!account) {
        if (password.empty()) return Refuse(session, name);
        if (!m_limits.MayCreate(session.address, Now()))
            return RefuseName(session, name, "too many new accounts from " + session.address + "; not made:");
        return Submit(session, PasswordJob::Kind::kHash, name, password, {});
    }
    if (m_limits.Locked(name, session.address, Now())) {
        // This account has been guessed at from this address too often: refused unchecked.
        m_output.Log("log-ins to " + name + " from " + session.address + " are locked");
        return Refuse(session, name);
    }
    Submit(session, PasswordJob::Kind::kVerify, name, password, account->passwordHash);
}

void Lobby::Submit(Session& session, PasswordJob::Kind kind, const std::string& name, std::string password,
                   std::string hash) {
    PasswordJob job;
    job.ticket = m_nextTicket++;
    job.kind = kind;
    job.password = std::move(password);
    job.hash = std::move(hash);
    job.cost = m_settings.hashCost;
    session.logIn = Session::LogIn::kChecking;
    session.attemptName = name;
    session.attemptPassword.clear();
    session.creating = kind == PasswordJob::Kind::kHash;
    m_tickets[job.ticket] = session.id;
    m_passwords.Submit(std::move(job));
}

void Lobby::PasswordChecked(const PasswordAnswer& answer) {
    const auto ticket = m_tickets.find(answer.ticket);
    if (ticket == m_tickets.end()) return;
    Session* session = Find(ticket->second);
    m_tickets.erase(ticket);
    // The connection may have gone while its password was worked on.
    if (!session || session->logIn != Session::LogIn::kChecking) return;
    session->logIn = Session::LogIn::kAnswered;
    const std::string name = session->attemptName;
    if (answer.kind == PasswordJob::Kind::kVerify) {
        if (!answer.ok) {
            m_limits.NoteFailure(name, session->address, Now());
            Refuse(*session, name);
        } else {
            m_limits.NoteSuccess(name, session->address);
            Accept(*session, name);
        }
    } else if (!answer.ok) {
        // Our own failure, not the user's: the password was not wrong.
        RefuseName(*session, name, "cannot hash a password (out of memory?); not made:");
    } else if (m_accounts.Create(name, answer.hash)) {
        m_limits.NoteCreation(session->address, Now());
        m_output.Log("new account: " + name);
        Accept(*session, name);
    } else if (const std::optional<Account> made = m_accounts.Find(name)) {
        // Another connection made the name meanwhile: this password is checked against it.
        Submit(*session, PasswordJob::Kind::kVerify, name, {}, made->passwordHash);
        m_output.Log("account " + name + " made meanwhile by another connection");
    } else {
        RefuseName(*session, name, "cannot write the new account (is the disk full?); not made:");
    }
    SendListIfDue(false);
}

void Lobby::Refuse(Session& session, const std::string& name) {
    m_output.Log("password refused for " + name + " from " + session.address);
    SendFromServer(session.id, MSG_LOGIN_REFUSED, name);
    if (++session.refusals >= m_settings.maxRefusalsPerConnection) {
        m_output.Log("too many refused passwords from " + session.address);
        DropSession(session.id);
    }
}

// The name cannot be had now, whatever the password: the client says so and stays open for
// another attempt, without asking for the password again.
void Lobby::RefuseName(Session& session, const std::string& name, const std::string& why) {
    m_output.Log(why + " " + name + " from " + session.address);
    SendFromServer(session.id, MSG_WRONG_NAME, name);
}

void Lobby::Accept(Session& session, const std::string& name) {
    if (Session* older = FindByName(name)) {
        // The right password from a new connection: the old one is most likely dead and not
        // yet noticed. It goes as if it had left.
        m_output.Log("replacing the older session of " + name);
        DropSession(older->id);
    }
    session.loggedIn = true;
    session.name = name;
    session.rating = m_accounts.Find(name).value_or(Account{}).rating;
    for (const GameResult& kept : m_unrecorded)
        session.rating += kept.white == name ? kept.whiteDelta : kept.black == name ? kept.blackDelta : 0;
    m_byName[name] = session.id;
    m_output.Log("logged in: " + name + " from " + session.address);
    // This client's acceptance is its own copy of the list, now; the others get theirs when
    // the list is next due.
    MarkListChanged();
    session.listVersion = m_listVersion;
    m_output.Send(session.id, MakeMessage(MSG_LOGIN, "", name, ListData()));
}

void Lobby::ReleaseHeldLogins(Clock::time_point now) {
    std::vector<SessionId> due;
    for (const auto& [id, session] : m_sessions)
        if (session->logIn == Session::LogIn::kHeld && now >= session->heldUntil) due.push_back(id);
    for (const SessionId id : due) {
        Session* session = Find(id);
        if (!session) continue;
        const std::string name = session->attemptName;
        const std::string password = std::exchange(session->attemptPassword, {});
        CheckLogin(*session, name, password);
    }
}

void Lobby::CloseStaleLogins(Clock::time_point now) {
    std::vector<SessionId> stale;
    for (const auto& [id, session] : m_sessions) {
        if (session->loggedIn) continue;
        const auto waited = now - session->connected;
        if (waited >= m_settings.logInTimeout ||
            (session->logIn == Session::LogIn::kNone && waited >= m_settings.firstLogInTimeout))
            stale.push_back(id);
    }
    for (const SessionId id : stale) {
        m_output.Log("closing " + m_sessions[id]->address + ": no log-in");
        DropSession(id);
    }
}

bool Lobby::MakeRoom() {
    // The oldest of those that have sent nothing whole yet, else the oldest of the others.
    const Session* oldest = nullptr;
    auto rank = [](const Session& s) { return std::pair{s.logIn != Session::LogIn::kNone, s.connected}; };
    for (const auto& [id, session] : m_sessions)
        if (!session->loggedIn && (!oldest || rank(*session) < rank(*oldest))) oldest = session.get();
    if (!oldest) return false;
    m_output.Log("closing " + oldest->address + ": not logged in, and room is needed");
    DropSession(oldest->id);
    return true;
}

void Lobby::Evict(const std::string& address) {
    int pending = 0, fromAddress = 0;
    const Session* oldestHere = nullptr;
    for (const auto& [id, session] : m_sessions) {
        if (session->loggedIn) continue;
        ++pending;
        if (session->address != address) continue;
        ++fromAddress;
        if (!oldestHere || session->connected < oldestHere->connected) oldestHere = session.get();
    }
    if (oldestHere && fromAddress >= m_settings.maxPendingPerAddress) {
        m_output.Log("closing the oldest connection from " + address + " that has not logged in");
        DropSession(oldestHere->id);
    } else if (pending >= m_settings.maxPending) {
        MakeRoom();
    }
}

}  // namespace server
