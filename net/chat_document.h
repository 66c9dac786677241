#pragma once
// What the chat window needs of the document that owns the connection: the own name, the
// opponent, a way to send, and the two actions of the players list.
#include <string>

class CMessage;

class ChatDocument {
public:
    virtual const std::string& GetNetName() const = 0;
    // "" while no game is being played or offered.
    virtual const std::string& GetOpponent() const = 0;
    // Onto the connection; nothing without one.
    virtual void Send(const CMessage& message) = 0;
    // Runs the offer dialog for that player.
    virtual void OfferGame(const std::string& name) = 0;
    // Runs the private-message dialog for that player.
    virtual void SendPrivateMessage(const std::string& name) = 0;

protected:
    ~ChatDocument() = default;
};
