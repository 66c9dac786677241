#pragma once
// The server's event loop: one thread, poll() over the listening socket and
// every client connection. Bytes become messages through the wire decoder and
// go to the lobby; what the lobby sends is queued per connection. A message
// that breaks the wire's rules or limits closes its own connection only.
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "server/account_store.h"
#include "server/connection.h"
#include "server/lobby.h"
#include "server/password_workers.h"

namespace server {

struct ServerConfig {
    std::uint16_t port = 1301;  // 0 lets the system choose
    std::string bindAddress;    // empty: every address, IPv4 and IPv6
    std::string dataFolder;     // holds accounts.db and news.txt
    LobbySettings lobby;
    // Bytes queued for a client that does not read before it is dropped.
    std::size_t maxQueuedBytes = std::size_t(1) << 20;
    // Connections in all; at the limit, one that has not logged in makes room for a new one.
    std::size_t maxConnections = 2000;
    // Threads that hash and check passwords.
    int passwordThreads = 4;
    std::function<void(const std::string&)> log;  // stderr when empty
};

class GameServer final : public LobbyOutput {
public:
    explicit GameServer(ServerConfig config);
    ~GameServer() override;

    // Opens the accounts and starts listening.
    bool Start(std::string* error);
    std::uint16_t Port() const { return m_port; }
    // Serves until stop is set; it is looked at least every 100 ms.
    void Run(const std::atomic<bool>& stop);
    // One turn of the loop: waits up to timeoutMs for something to do.
    void RunOnce(int timeoutMs);
    // Closes every connection and the accounts.
    void Shutdown();

    void Send(SessionId session, const plat::WireMessage& message) override;
    void Close(SessionId session) override;
    void Log(const std::string& line) override;

private:
    void AcceptClients();
    void Service(SessionId id, short events);
    void TakePasswordAnswers();
    // Writes what this turn has queued for every client.
    void FlushAll();
    void Drop(SessionId id, const std::string& why);
    // Tells the lobby of connections that failed while it was sending to them.
    void DropFailed();
    std::string ReadNews() const;

    ServerConfig m_config;
    AccountStore m_accounts;
    std::unique_ptr<PasswordWorkers> m_passwords;
    std::unique_ptr<Lobby> m_lobby;
    int m_listenFd = -1;
    std::uint16_t m_port = 0;
    SessionId m_nextId = 1;
    std::map<SessionId, std::unique_ptr<Connection>> m_connections;
    std::vector<SessionId> m_failed;
};

// Where the server keeps its data when no folder is given: the user's data
// folder ($XDG_DATA_HOME when absolute, else ~/.local/share) and our own name.
std::string DefaultDataFolder();

}  // namespace server
