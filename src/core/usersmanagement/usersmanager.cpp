/*
 * Turns user records into JSON and back, and keeps the current user's coins. The reader and writer
 * below are handed to the records file, which runs the reader on load and the writer for records
 * that have changed. Creating a user and adding coins both end in a save.
 */
#include "core/usersmanagement/usersmanager.h"

namespace lumka {
namespace {

constexpr const char* kFileName = "users.json";

UserRecord readUser(const RecordJson& json, const RecordPath& path) {
    UserRecord user;
    readMember(json, "avatarId", user.avatarId, countOf, path);
    // The fallback name needs the avatar, so that is read first: avatar 3 gives "user3" unless a
    // readable name follows.
    user.name = "user" + std::to_string(user.avatarId);
    readMember(json, "name", user.name, textOf, path);
    // An image that is not a text leaves no note, so it stays in the table until a record has an
    // image to write.
    if (const RecordJson& image = memberOf(json, "avatarImage"); image.is_string()) {
        user.avatarImage = image;
    } else {
        user.avatarImage = (path / "avatarImage").fromElsewhere(textOf);
    }
    readMember(json, "coins", user.coins, countOf, path);
    readMember(json, "id", user.id, countOf, path);
    return user;
}

void writeUser(const UserRecord& user, RecordJson& json) {
    json["name"] = user.name;
    json["avatarId"] = user.avatarId;
    if (user.avatarImage) json["avatarImage"] = *user.avatarImage;
    json["coins"] = user.coins;
    // Nothing fills the cards; a later version's are kept.
    if (!json.contains("cards")) json["cards"] = RecordJson::array();
    json["id"] = user.id;
}

}  // namespace

UsersManager::UsersManager() : file_(kFileName, readUser, writeUser) {}

void UsersManager::load() { pData = file_.load(); }

void UsersManager::save() { file_.save(pData); }

// Replaces any record already under the id, with coins back at their default.
UserRecord& UsersManager::createNewUser(int avatarId, std::optional<std::string> avatarImage, int id) {
    UserRecord& user = pData[id] = {.name = "user" + std::to_string(avatarId),
                                    .avatarId = avatarId,
                                    .avatarImage = std::move(avatarImage),
                                    .id = id};
    save();
    return user;
}

UserRecord& UsersManager::currentUser() {
    const int id = getCurrentUserId();
    return pData.contains(id) ? pData[id] : createNewUser(1, std::nullopt, id);
}

void UsersManager::addCoinsToCurrentUser(int amount) {
    int& coins = currentUser().coins;
    // The sum stays between 0 and the largest int: with 100 coins, an amount of -250 is cut to
    // -100 and leaves 0.
    coins += std::clamp(amount, -coins, std::numeric_limits<int>::max() - coins);
    save();
}

}  // namespace lumka
