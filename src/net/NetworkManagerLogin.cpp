#include "net/NetworkManager.h"

// TODO: the login, once the player data has landed.
namespace vexa {

void NetworkManager::BeginLogin() {}
void NetworkManager::LoginResult(bool, const std::string&, const std::string&, const std::string&) {}
void NetworkManager::DataOutSync(int, const std::string&) {}
void NetworkManager::LoadUserData() {}
void NetworkManager::MainUIOpen(const EventArgs&) {}
void NetworkManager::OnReLogin() {}

} // namespace vexa
