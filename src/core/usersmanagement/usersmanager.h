// The user and the user's coins, kept in "users.json".
#pragma once

#include <map>
#include <string>

#include "core/usersmanagement/recordsfile.h"

namespace lumka {

struct UserRecord {
    std::string name;
    int avatarId = 1;
    /// Nothing sets it; one that was read is kept.
    std::optional<std::string> avatarImage;
    int coins = 3000;
    int id = kUserId;
    bool operator==(const UserRecord&) const = default;
};

class UsersManager {
public:
    UsersManager();

    void load();
    /// A save that fails leaves the file as it was; the next one writes everything again.
    void save();

    UserRecord& createNewUser(int avatarId, std::optional<std::string> avatarImage, int id);
    int getCurrentUserId() const { return pCurrentUser; }
    int getCurrentUserCoins() { return currentUser().coins; }
    /// Saved at once.
    void addCoinsToCurrentUser(int amount);

    const int pCurrentUser = kUserId;

private:
    /// Made at its first use.
    UserRecord& currentUser();

    std::map<int, UserRecord> pData;
    RecordsFile<UserRecord> file_;
};

inline UsersManager* gUsersManager = nullptr;

}  // namespace lumka
