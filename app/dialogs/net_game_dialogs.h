#pragma once
// The network dialogs as the document runs them: each modal over the main window's face, owning
// the document's socket while it runs. The document's frame link and the tests' frames share them.
#include <string>
#include <vector>

#include "app/game/chess_services.h"
#include "platform/gfx/geometry.h"

class CRegistryKey;
struct NetSocketOptions;
namespace plat {
class Window;
}

struct NetDialogPlace {
    plat::Point origin;
    plat::Window* parent = nullptr;
};

// The connect dialog; after result 1 name is the name it logged in with. options, when given,
// say how its sockets connect (the port, above all).
int RunNetConnectDialog(CRegistryKey& settings, const NetDialogPlace& place, NetSocketHolder& socket,
                        std::vector<std::string>& players, std::string& name,
                        const NetSocketOptions* options);
int RunNetNewOfferDialog(const NetDialogPlace& place, const std::string& offerer, const std::string& ownName,
                         NetSocketHolder& socket, std::vector<std::string>& players);
int RunNetOfferDialog(const NetDialogPlace& place, std::string& opponent, const std::string& ownName,
                      NetSocketHolder& socket, std::vector<std::string>& players);
int RunNetSendMessageDialog(const NetDialogPlace& place, const std::string& ownName, NetSocketHolder& socket,
                            std::string& text);
