// The user and the user's coins, kept in "users.json".
#pragma once

#include <map>
#include <string>

#include "core/usersmanagement/recordsfile.h"

namespace lumka {

/// The app has a single user.
constexpr int kUserId = 10;

struct UserRecord {
    std::string name;
    int avatarId = 1;
    int coins = 3000;
    int id = kUserId;
    bool operator==(const UserRecord&) const = default;
};

class UsersManager {
public:
    UsersManager();

    void load();
    /// A save that fails leaves the file as it was; the next one writes everything again.
    void save() const;

    UserRecord& createNewUser(int avatarId, int id);
    int getCurrentUserId() const { return kUserId; }
    int getCurrentUserCoins() { return currentUser().coins; }
    /// Saved at once.
    void addCoinsToCurrentUser(int amount);

private:
    /// Made at its first use.
    UserRecord& currentUser();

    std::map<int, UserRecord> pData;
    RecordsFile<UserRecord> file_;
};

inline UsersManager* gUsersManager = nullptr;

}  // namespace lumka
