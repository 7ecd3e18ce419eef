// The user and the user's coins, kept in "users.json".
#pragma once

#include <map>
#include <string>

#include "core/namespace.h"

namespace lumka {

/// The app has a single user.
constexpr int kUserId = 10;

struct UserRecord {
    std::string name;
    int avatarId = 1;
    int coins = 3000;
    int id = kUserId;
};

class UsersManager {
public:
    void load();
    void save() const;

    UserRecord& createNewUser(int avatarId, int id);
    int getCurrentUserCoins() { return currentUser().coins; }
    /// Saved at once.
    void addCoinsToCurrentUser(int amount);

private:
    /// Made at its first use.
    UserRecord& currentUser();

    std::map<int, UserRecord> pData;
};

inline UsersManager* gUsersManager = nullptr;

}  // namespace lumka
