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
        const bool holdsThePlayer = memberOf(reading->value, std::to_string(kUserId)).is_object();
        return {std::move(reading), !holdsThePlayer};
    } catch (const std::bad_alloc&) {
        return {};
    }
}

/// Whether every value of `part` stands in `whole` too, in the same place.
bool holdsAllOf(const RecordJson& whole, const RecordJson& part) {
    if (!whole.is_object() || !part.is_object()) return whole == part;
    for (const auto& [key, value] : part.items()) {
        const auto found = whole.find(key);
        if (found == whole.end() || !holdsAllOf(*found, value)) return false;
    }
    return true;
}

}  // namespace

RecordPath RecordPath::operator/(const std::string& key) const {
    RecordPath inner = *this;
    if (notes_) {
        inner.at_ /= key;
        inner.spelled_ += (spelled_.empty() ? "" : "/") + shortened(key);
    }
    inner.backup_ = nullptr;
    if (backup_ && backup_->is_object()) {
        if (const auto found = backup_->find(key); found != backup_->end()) inner.backup_ = &*found;
    }
    return inner;
}

void RecordPath::report(const std::string& what) const {
    if (notes_->reported++ < ReadingNotes::kLinesSaid) print(file_ + ": " + spelled_ + " " + what);
}

void RecordPath::skip() const {
    if (!notes_) return;
    notes_->notes.push_back({at_, ReadingNote::Then::LeftOut, nullptr});
    report("cannot be understood and is left out");
}

void RecordPath::readAs(const RecordJson& stood, const RecordJson& read) const {
    if (!notes_) return;
    notes_->notes.push_back({at_, ReadingNote::Then::ReadAs, read});
    report(stood.dump() + " is read as " + read.dump());
}

void RecordPath::keep() const {
    if (!notes_) return;
    notes_->notes.push_back({at_, ReadingNote::Then::Kept, nullptr});
    report("cannot be understood and is kept as it stands");
}

void RecordPath::takenFromBackup() const {
    if (!notes_) return;
    ++notes_->takenFromBackup;
    report("is read from " + backupOf(file_).name);
}

std::optional<int> countOf(const RecordJson& spelled, const RecordPath& path) {
    const RecordJson value = unquoted(spelled);
    if (!value.is_number()) return std::nullopt;
    constexpr double kMost = std::numeric_limits<int>::max();
    const int count = static_cast<int>(std::clamp(std::floor(value.get<double>()), 0.0, kMost));
    if (value != count) path.readAs(spelled, count);
    return count;
}

std::optional<bool> flagOf(const RecordJson& spelled, const RecordPath&) {
    const RecordJson value = unquoted(spelled);
    if (value.is_boolean()) return value.get<bool>();
    if (value == 0 || value == 1) return value == 1;
    return std::nullopt;
}

std::optional<std::string> textOf(const RecordJson& value, const RecordPath&) {
    return value.is_string() ? std::optional{value.get<std::string>()} : std::nullopt;
}

void countUp(int& count) { count += count < std::numeric_limits<int>::max(); }

RecordJson& objectMember(RecordJson& object, const std::string& key) {
    RecordJson& member = object[key];
    if (!member.is_object()) member = RecordJson::object();
    return member;
}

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
    if (read.value) {
        for (const std::string& oddity : read.value->oddities) print(name() + ": " + oddity);
    }
    return table_;
}

void RecordsTable::readingDone() {
    for (ReadingNote& note : reading_.notes) note.stood = table_.at(note.at);
    if (const int unsaid = reading_.reported - ReadingNotes::kLinesSaid; unsaid > 0)
        print(name() + ": " + std::to_string(unsaid) + " more values like these are not listed");
    const bool whole = !textChanged_ && reading_.takenFromBackup == 0 &&
                       std::ranges::all_of(reading_.notes, [](const ReadingNote& note) {
                           return note.then == ReadingNote::Then::Kept;
                       });
    file_.readDone(whole, whole && backup_ && holdsAllOf(table_, *backup_));
    backup_.reset();
}

void RecordsTable::save() {
    const auto replaced = [this](const ReadingNote& note) {
        return !table_.contains(note.at) || table_.at(note.at) != note.stood;
    };
    const auto kept = [](const ReadingNote& note) { return note.then == ReadingNote::Then::Kept; };
    // The file that this save replaces holds every value kept so far, so one copy of it keeps them all.
    std::vector<ReadingNote>& notes = reading_.notes;
    if (std::ranges::any_of(notes, [&](const ReadingNote& note) { return kept(note) && replaced(note); })) {
        file_.keepWhatWasRead();
        std::erase_if(notes, kept);
    }
    // Each is done with at its first save, by the records or here.
    std::erase_if(notes, [&](const ReadingNote& note) {
        if (kept(note)) return false;
        if (replaced(note)) return true;
        if (note.then == ReadingNote::Then::ReadAs) {
            table_.at(note.at) = note.readAs;
        } else {
            table_.at(note.at.parent_pointer()).erase(note.at.back());
        }
        return true;
    });
    file_.write(readableText(table_));
}

}  // namespace lumka
