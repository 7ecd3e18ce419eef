/*
 * Reads a table of records from tolerant JSON and writes it back around what the records change.
 * Loading parses the file and its backup and builds a root path; each step down from it looks the
 * key up in the earlier copies and the backup as well. Converters turn values into fields and
 * leave notes through those paths. Once the records are read, readingDone fills in what stood at
 * each note and lets the extra copies go. Saving then settles the notes against what the records
 * have put in the table, so the order is load, read, readingDone, save.
 */
#include "core/usersmanagement/recordsfile.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/base/diagnostics.h"
#include "platform/storage/lenientjson.h"
#include "platform/text/unicode.h"

namespace lumka {
namespace {

/// What a text holds when it spells a number or a boolean, as a hand or another program may have written it: the
/// number that it would be, bare.
RecordJson unquoted(const RecordJson& value) {
    // One layer of quotes is taken off: the text "2" gives 2 and "true" gives true, while a text
    // that spells null, an object or another text comes back unchanged.
    if (!value.is_string()) return value;
    auto inside = readLeniently(value.get_ref<const std::string&>());
    return inside && (inside->value.is_number() || inside->value.is_boolean()) ? std::move(inside->value) : value;
}

/// A table, wanting when it holds no record of the player. One that cannot be read within the memory there is
/// cannot be used.
KeptFile::Reading<LenientReading> tableOf(const std::string& bytes) {
    try {
        auto reading = readLeniently(bytes);
        if (!reading || !reading->value.is_object()) return {};
        // Worked out before the return, which moves the reading away.
        const bool holdsThePlayer = memberOf(reading->value, std::to_string(kUserId)).is_object();
        return {std::move(reading), !holdsThePlayer};
    } catch (const std::bad_alloc&) {
        return {};
    }
}

/// Whether every value of `part` stands in `whole` too, in the same place.
bool holdsAllOf(const RecordJson& whole, const RecordJson& part) {
    // Objects are compared member by member and anything else as a whole. {"coins":5,"id":10}
    // holds all of {"coins":5}, but [1,2] does not hold [1].
    if (!whole.is_object() || !part.is_object()) return whole == part;
    for (const auto& [key, value] : part.items()) {
        const auto found = whole.find(key);
        if (found == whole.end() || !holdsAllOf(*found, value)) return false;
    }
    return true;
}

}  // namespace

// Earlier copies of a member come from two places: copies of the key itself, and the same key
// inside earlier copies of the object around it. Both are gathered here.
RecordPath RecordPath::operator/(std::string_view key) const {
    RecordPath inner;
    if (backup_ && backup_->is_object()) {
        if (const auto found = backup_->find(key); found != backup_->end()) inner.backup_ = &*found;
    }
    if (earlierCopies_) {
        if (const auto found = earlierCopies_->members.find(key); found != earlierCopies_->members.end()) {
            inner.earlierCopies_ = &found->second;
            for (const auto& [order, copy] : found->second.copies) inner.earlier_.emplace_back(order, &copy);
        }
    }
    for (const auto& [order, copy] : earlier_) {
        if (!copy->is_object()) continue;
        if (const auto found = copy->find(key); found != copy->end()) inner.earlier_.emplace_back(order, &*found);
    }
    // The two sources are merged by their place in the text, highest first, so that fromEarlier
    // meets the last copy first. Only the place is compared, not the pointer beside it.
    std::ranges::sort(inner.earlier_, std::greater{}, [](const auto& copy) { return copy.first; });
    // Without a report the new path gets no parent and no key, so paths below a default one stay
    // silent too.
    if (report_) {
        inner.report_ = report_;
        inner.parent_ = this;
        inner.key_ = key;
    }
    return inner;
}

// Climbs to the path without a parent, which is the table itself and adds no key. The pointers
// lead into the paths, so they are good only while those live.
std::vector<const std::string*> RecordPath::keys() const {
    std::vector<const std::string*> keys;
    for (const RecordPath* path = this; path->parent_; path = path->parent_) keys.push_back(&path->key_);
    std::ranges::reverse(keys);
    return keys;
}

// Each key goes in as one token, so a key that contains a slash still names a single member here,
// unlike in the printed form.
RecordJson::json_pointer RecordPath::at() const {
    RecordJson::json_pointer pointer;
    for (const std::string* key : keys()) pointer /= *key;
    return pointer;
}

// Needs report_, which the callers check. The count goes on rising after the last printed line,
// and readingDone uses it to say how many were not listed.
void RecordPath::report(const std::string& what) const {
    if (report_->notes->reported++ >= ReadingNotes::kLinesSaid) return;
    std::string spelled;
    for (const std::string* key : keys()) spelled += (spelled.empty() ? "" : "/") + shortened(*key);
    print(report_->file + ": " + spelled + " " + what);
}

// The note carries no value yet; readingDone fills in what stood there.
void RecordPath::skip() const {
    if (!report_) return;
    report_->notes->notes.push_back({at(), ReadingNote::Then::LeftOut, nullptr});
    report("cannot be understood and is left out");
}

void RecordPath::readAs(const RecordJson& stood, const RecordJson& read) const {
    if (!report_) return;
    report_->notes->notes.push_back({at(), ReadingNote::Then::ReadAs, read});
    report(stood.dump() + " is read as " + read.dump());
}

void RecordPath::keep() const {
    if (!report_) return;
    report_->notes->notes.push_back({at(), ReadingNote::Then::Kept, nullptr});
    report("cannot be understood and is kept as it stands");
}

// Leaves a count and no note. The count makes RecordsFile::load treat the record as changed, so
// that the first save writes the value into the table.
void RecordPath::takenFromEarlier() const {
    if (!report_) return;
    ++report_->notes->takenElsewhere;
    report("is read from an earlier copy in the file, the last that gives it readably");
}

void RecordPath::takenFromBackup() const {
    if (!report_) return;
    ++report_->notes->takenElsewhere;
    report("is read from " + backupOf(Path{report_->file}).name);
}

// 2.7 gives 2, -3 gives 0 and 1e12 gives 2147483647. The clamp is done on the double, because
// casting one beyond the int range is undefined.
std::optional<int> countOf(const RecordJson& spelled, const RecordPath& path) {
    const RecordJson value = unquoted(spelled);
    if (!value.is_number()) return std::nullopt;
    constexpr double kMost = std::numeric_limits<int>::max();
    const int count = static_cast<int>(std::clamp(std::floor(value.get<double>()), 0.0, kMost));
    // Compared as numbers after unquoting, so 2.0 and "2" count as 2 and leave no note; only a
    // changed amount does.
    if (value != count) path.readAs(spelled, count);
    return count;
}

// Nothing is rounded: 1, 1.0 and "1" give true, while 2 or 0.5 gives nothing.
std::optional<bool> flagOf(const RecordJson& spelled, const RecordPath&) {
    const RecordJson value = unquoted(spelled);
    if (value.is_boolean()) return value.get<bool>();
    if (value == 0 || value == 1) return value == 1;
    return std::nullopt;
}

std::optional<std::string> textOf(const RecordJson& value, const RecordPath&) {
    return value.is_string() ? std::optional{value.get<std::string>()} : std::nullopt;
}

// Adds the comparison's 1 or 0, so 2147483647 stays as it is.
void countUp(int& count) { count += count < std::numeric_limits<int>::max(); }

// A missing key is first added as null, then made an object like any other value that is not one.
// What stood there is gone from the table, which save sees as replaced.
RecordJson& objectMember(RecordJson& object, const std::string& key) {
    RecordJson& member = object[key];
    if (!member.is_object()) member = RecordJson::object();
    return member;
}

// Spelling the number again must give the same key, so "10" is taken but "010" and "-0" are not,
// and no two keys can stand for one id.
std::optional<int> userIdOf(const std::string& key) {
    int id = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
    if (error != std::errc{} || end != key.data() + key.size() || std::to_string(id) != key) return std::nullopt;
    return id;
}

const RecordJson& RecordsTable::load() {
    auto read = file_.readBoth<LenientReading>(tableOf);
    table_ = read.value ? std::move(read.value->value) : RecordJson::object();
    backup_.reset();
    if (read.differingBackup) backup_ = std::move(read.differingBackup->value);
    reading_ = {};
    textChanged_ = read.value && !read.value->oddities.empty();
    earlier_ = {};
    if (read.value) {
        for (const std::string& oddity : read.value->oddities) print(name() + ": " + oddity);
        earlier_ = std::move(read.value->earlier);
    }
    // Built last, since it points at earlier_ and backup_, which must have their new contents by
    // now.
    root_ = {report_, &earlier_, backup_ ? &*backup_ : nullptr};
    return table_;
}

void RecordsTable::readingDone() {
    // No record has written to the table yet, so each place still holds the value that was read.
    for (ReadingNote& note : reading_.notes) note.stood = table_.at(note.at);
    if (const int unsaid = reading_.reported - ReadingNotes::kLinesSaid; unsaid > 0)
        print(name() + ": " + std::to_string(unsaid) + " more values like these are not listed");
    // Values noted as Kept do not count against a whole reading, since a save writes them back as
    // they stood.
    const bool whole = !textChanged_ && reading_.takenElsewhere == 0 &&
                       std::ranges::all_of(reading_.notes, [](const ReadingNote& note) {
                           return note.then == ReadingNote::Then::Kept;
                       });
    file_.readDone(whole, whole && backup_ && holdsAllOf(table_, *backup_));
    // The root goes first because it points into the two that follow.
    root_ = {};
    earlier_ = {};
    backup_.reset();
}

void RecordsTable::save(const std::function<RecordJson()>& playerOnly) {
    // A value that is gone or differs from what stood there has been overwritten by a record.
    const auto replaced = [this](const ReadingNote& note) {
        return !table_.contains(note.at) || table_.at(note.at) != note.stood;
    };
    const auto kept = [](const ReadingNote& note) { return note.then == ReadingNote::Then::Kept; };
    // The file that this save replaces holds every value kept so far, so one copy of it keeps them all.
    std::vector<ReadingNote>& notes = reading_.notes;
    // Dropping the Kept notes afterwards means that later saves do not set the file aside again
    // for them.
    if (std::ranges::any_of(notes, [&](const ReadingNote& note) { return kept(note) && replaced(note); })) {
        file_.keepWhatWasRead();
        std::erase_if(notes, kept);
    }
    // Each is done with at its first save, by the records or here.
    std::erase_if(notes, [&](const ReadingNote& note) {
        if (kept(note)) return false;
        // The record's own value wins, and the note has nothing left to do.
        if (replaced(note)) return true;
        if (note.then == ReadingNote::Then::ReadAs) {
            table_.at(note.at) = note.readAs;
        } else {
            // For a top-level key such as "12" the parent pointer is empty and stands for the
            // whole table.
            table_.at(note.at.parent_pointer()).erase(note.at.back());
        }
        return true;
    });
    std::string text = readableText(table_);
    if (text.size() > kLargestFile) {
        // Else the next start would refuse it, and its backup with it.
        file_.keepWhatWasRead();
        // From here on the table holds nothing but the player, and the notes are cleared because
        // their places may no longer exist in it.
        table_ = playerOnly();
        notes.clear();
        text = readableText(table_);
        print(name() + ": written whole it would be too large to read again, so only the player's record is written");
    }
    if (text.size() > kLargestFile) {
        print(name() + ": the player's record alone would be too large to read again, and is not written");
        return;
    }
    file_.write(text);
}

}  // namespace lumka
