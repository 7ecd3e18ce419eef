// A JSON file of the player's records, by user id, read as far as it can be understood, so that one odd value does
// not cost the child the album and the coins. A value of a record that the last copy of its key in the file does not
// give readably is taken from the last earlier copy that does, or else from the backup where that gives it, and a
// sticker won in the file or its backup counts as won. What the app does not know, such as a later version's keys, is
// kept as it was read and written back around what it knows. When reading leaves out, changes or takes a value from
// elsewhere, the whole file as it was read is kept aside before the first save, which writes what the app made of it.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <ranges>
#include <vector>

#include "core/namespace.h"
#include "platform/storage/jsonstore.h"
#include "platform/storage/keptfile.h"
#include "platform/storage/lenientjson.h"

namespace lumka {

/// The app has a single user.
constexpr int kUserId = 10;

using RecordJson = KeyedJson;

/// A value of a records file that could not be read as it stood.
struct ReadingNote {
    enum class Then {
        /// Dropped from the file by the next save, unless a record replaces it.
        LeftOut,
        /// Written back as `readAs` by the next save, unless a record replaces it.
        ReadAs,
        /// Written back as it stood, unless a record replaces it.
        Kept,
    };
    RecordJson::json_pointer at;
    Then then;
    RecordJson readAs;
    /// The value as it stood, once reading is done.
    RecordJson stood;
};

/// What reading a records file has left out or changed, and how many values it took from elsewhere.
struct ReadingNotes {
    /// Past this many, what is reported is only counted.
    static constexpr int kLinesSaid = static_cast<int>(kMostOddities);

    std::vector<ReadingNote> notes;
    /// From an earlier copy of their key, or from the backup.
    int takenElsewhere = 0;
    int reported = 0;
};

class RecordPath;
/// How a value of a records file is understood: nothing when it cannot be, and then it is left out.
template <class T>
using Converter = std::optional<T> (*)(const RecordJson& value, const RecordPath& path);

/// Where a value lies in a records file, with the earlier copies of it that the file gives and the backup's, for
/// reading what the value itself does not give readably, and for the report of one that cannot be read as it stands.
/// A path holds its parent, and lives no longer than it; it costs no more than its key unless the file gives earlier
/// copies.
class RecordPath {
public:
    /// What is reported of a file, and where.
    struct Report {
        std::string file;
        ReadingNotes* notes;
    };

    /// Reports nothing, and has neither earlier copies nor a backup: for reading those.
    RecordPath() = default;
    /// The whole table, whose earlier copies are `earlier`, and whose backup's table is `backup`, if it has one.
    RecordPath(const Report& report, const EarlierCopies* earlier, const RecordJson* backup)
        : report_(&report), earlierCopies_(earlier), backup_(backup) {}

    RecordPath operator/(std::string_view key) const;
    /// Reports that the value here is left out.
    void skip() const;
    /// Reports that the value here, which stood as `stood`, is read as `read`.
    void readAs(const RecordJson& stood, const RecordJson& read) const;
    /// Reports that the value here cannot be understood, and stays in the file until a record replaces it.
    void keep() const;

    /// The earlier copies of the value here, the last first.
    auto earlier() const { return earlier_ | std::views::values; }
    /// The backup's value here, if it has one.
    const RecordJson* backup() const { return backup_; }
    /// What `convert` makes of the last earlier copy here of which it makes anything, reported as taken from it.
    template <class T>
    std::optional<T> fromEarlier(Converter<T> convert) const {
        for (const RecordJson* copy : earlier()) {
            if (auto value = convert(*copy, RecordPath{})) {
                takenFromEarlier();
                return value;
            }
        }
        return std::nullopt;
    }
    /// What `convert` makes of the backup's value here, reported as taken from it; nothing when the backup has
    /// none that can be understood.
    template <class T>
    std::optional<T> fromBackup(Converter<T> convert) const {
        if (!backup_) return std::nullopt;
        auto value = convert(*backup_, RecordPath{});
        if (value) takenFromBackup();
        return value;
    }
    /// From an earlier copy, or else from the backup.
    template <class T>
    std::optional<T> fromElsewhere(Converter<T> convert) const {
        auto value = fromEarlier(convert);
        return value ? value : fromBackup(convert);
    }

private:
    void takenFromEarlier() const;
    void takenFromBackup() const;
    void report(const std::string& what) const;
    /// The keys from the table to here.
    std::vector<const std::string*> keys() const;
    RecordJson::json_pointer at() const;

    const Report* report_ = nullptr;
    const RecordPath* parent_ = nullptr;
    std::string key_;
    /// Where the file's earlier copies of this value and those beneath it are kept, if it gives any.
    const EarlierCopies* earlierCopies_ = nullptr;
    /// Each with its place among the earlier copies of the text, the last first.
    std::vector<std::pair<std::size_t, const RecordJson*>> earlier_;
    const RecordJson* backup_ = nullptr;
};

/// A whole number from 0 to the largest int, however it is spelled: 2, 2.0, 2e0, or a text such as "2". A count
/// that is not whole is rounded down, and one outside that range is brought to its nearer end.
std::optional<int> countOf(const RecordJson& value, const RecordPath& path);
/// true or false, or a number 1 or 0.
std::optional<bool> flagOf(const RecordJson& value, const RecordPath& path);
std::optional<std::string> textOf(const RecordJson& value, const RecordPath& path);

/// One more, stopping at the largest int.
void countUp(int& count);

/// What `convert` makes of the value; nothing, reported, when it cannot make anything of it.
template <class T>
std::optional<T> understood(const RecordJson& value, Converter<T> convert, const RecordPath& path) {
    auto read = convert(value, path);
    if (!read) path.skip();
    return read;
}

/// What `convert` makes of the member `key` of `object`, or else of the last earlier copy of it that it can, or else of
/// the backup's; nothing when none has one that can be understood.
template <class T>
std::optional<T> readableMember(const RecordJson& object, const std::string& key, Converter<T> convert,
                                const RecordPath& path) {
    const RecordPath at = path / key;
    const auto member = object.find(key);
    auto value = member == object.end() ? std::nullopt : understood(*member, convert, at);
    return value ? value : at.fromElsewhere(convert);
}

/// Sets `field` from what `readableMember` makes of the member `key` of `object`, if anything.
template <class T>
void readMember(const RecordJson& object, const std::string& key, T& field, Converter<T> convert,
                const RecordPath& path) {
    if (auto value = readableMember(object, key, convert, path)) field = std::move(*value);
}

/// The member, made an object if it is anything else.
RecordJson& objectMember(RecordJson& object, const std::string& key);

/// The user id that a key of the table spells, as a save spells it.
std::optional<int> userIdOf(const std::string& key);

/// The file's table as the app read it, and what of it could not be read as it stood.
class RecordsTable {
public:
    /// Far more than a child's records; a larger file cannot be used.
    static constexpr std::size_t kLargestFile = std::size_t{64} << 20;

    explicit RecordsTable(std::string name) : file_({std::move(name), Directory::Documents}, kLargestFile) {}
    /// Its paths point into it.
    RecordsTable(const RecordsTable&) = delete;
    RecordsTable& operator=(const RecordsTable&) = delete;

    /// The file's table, or that of its backup when the file cannot be read at all or holds no record of the
    /// player, or an empty one.
    const RecordJson& load();
    /// Where the records lie in the table, with its earlier copies of keys, and in the backup's where the file was
    /// read and its backup differs.
    const RecordPath& root() const { return root_; }
    /// How many values reading the records has taken from earlier copies or the backup so far.
    int takenElsewhere() const { return reading_.takenElsewhere; }
    /// Once the records have been read from the table, so that the file is kept aside if need be.
    void readingDone();
    const std::string& name() const { return file_.path().name; }

    /// Writes the table, where what reading left out is dropped and what it changed stands as it was read, unless
    /// a record has replaced it. Before the first save after such a reading, the file as it was read is kept aside.
    /// Where the table would be written larger than a file that can be read, as values spelled longer than they
    /// stood may make it, `playerOnly` is written in its place, once the bytes that were read are kept aside.
    void save(const std::function<RecordJson()>& playerOnly);
    /// As it was read, then as the records change it.
    RecordJson& table() { return table_; }

private:
    KeptFile file_;
    RecordJson table_ = RecordJson::object();
    /// Beside a file that was read, its backup's table where it differs.
    std::optional<RecordJson> backup_;
    EarlierCopies earlier_;
    ReadingNotes reading_;
    const RecordPath::Report report_{name(), &reading_};
    RecordPath root_;
    /// Whether reading the text itself changed anything, such as a number beyond the largest.
    bool textChanged_ = false;
};

template <class Record>
class RecordsFile {
public:
    using Reader = Record (*)(const RecordJson& json, const RecordPath& path);
    /// Sets the record's fields in `into`, which holds what was read, leaving its other members as they are.
    using Writer = void (*)(const Record& record, RecordJson& into);

    RecordsFile(std::string name, Reader reader, Writer writer)
        : table_(std::move(name)), reader_(reader), writer_(writer) {}

    /// Every record that is an object under a user id.
    std::map<int, Record> load() {
        std::map<int, Record> records;
        written_.clear();
        const RecordJson& table = table_.load();
        for (const auto& [key, json] : table.items()) {
            const auto id = userIdOf(key);
            if (!id) continue;
            const RecordPath path = table_.root() / key;
            if (!json.is_object()) {
                path.skip();
                continue;
            }
            const int takenBefore = table_.takenElsewhere();
            records[*id] = reader_(json, path);
            // What was taken from elsewhere is written at the first save, so that the file gives it as the last copy.
            if (table_.takenElsewhere() == takenBefore) written_[*id] = records[*id];
        }
        table_.readingDone();
        return records;
    }

    /// A record that has not changed since it was read is written back exactly as it was read.
    void save(const std::map<int, Record>& records) {
        for (const auto& [id, record] : records) {
            const auto before = written_.find(id);
            if (before != written_.end() && before->second == record) continue;
            writer_(record, objectMember(table_.table(), std::to_string(id)));
            written_[id] = record;
        }
        table_.save([&] {
            RecordJson playerOnly = RecordJson::object();
            if (const auto player = records.find(kUserId); player != records.end())
                writer_(player->second, objectMember(playerOnly, std::to_string(kUserId)));
            return playerOnly;
        });
    }

private:
    RecordsTable table_;
    Reader reader_;
    Writer writer_;
    /// As they were read, but for those that took a value from elsewhere, then as they were last put in the table.
    std::map<int, Record> written_;
};

}  // namespace lumka
