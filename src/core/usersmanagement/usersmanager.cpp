#include "core/usersmanagement/usersmanager.h"

#include "core/usersmanagement/recordsfile.h"

namespace lumka {
namespace {

constexpr const char* kFileName = "users.json";

UserRecord readUser(const Json& json) {
    return {json.at("name"), countOf(json.at("avatarId")), countOf(json.at("coins")), countOf(json.at("id"))};
}

Json writeUser(const UserRecord& user) {
    return {{"name", user.name},
            {"avatarId", user.avatarId},
            {"coins", user.coins},
            {"cards", Json::array()},
            {"id", user.id}};
}

}  // namespace

void UsersManager::load() { pData = loadRecords(kFileName, readUser); }

void UsersManager::save() const { saveRecords(kFileName, pData, writeUser); }

UserRecord& UsersManager::createNewUser(int avatarId, int id) {
    UserRecord& user = pData[id] = {.name = "user" + std::to_string(avatarId), .avatarId = avatarId, .id = id};
    save();
    return user;
}

UserRecord& UsersManager::currentUser() { return pData.contains(kUserId) ? pData[kUserId] : createNewUser(1, kUserId); }

void UsersManager::addCoinsToCurrentUser(int amount) {
    int& coins = currentUser().coins;
    coins += std::clamp(amount, -coins, std::numeric_limits<int>::max() - coins);
    save();
}

}  // namespace lumka
