#include "core/usersmanagement/recordsfile.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/base/diagnostics.h"
#include "platform/storage/lenientjson.h"

namespace lumka {
namespace {

/// What a text holds when it spells a number or a boolean, as a hand or another program may have written it.
RecordJson unquoted(const RecordJson& value) {
    if (!value.is_string()) return value;
    RecordJson inside = RecordJson::parse(value.get<std::string>(), nullptr, false);
    return inside.is_number() || inside.is_boolean() ? inside : value;
}

/// A table, wanting when it holds no record of the player.
KeptFile::Reading<LenientReading> tableOf(const std::string& bytes) {
    auto reading = readLeniently(bytes);
    if (!reading || !reading->value.is_object()) return {};
    const bool holdsThePlayer = memberOf(reading->value, std::to_string(kUserId)).is_object();
    return {std::move(reading), !holdsThePlayer};
}

}  // namespace

RecordPath RecordPath::operator/(const std::string& key) const {
    RecordPath inner = *this;
    inner.at_ /= key;
    return inner;
}

void RecordPath::skip() const {
    notes_->push_back({at_, ReadingNote::Then::LeftOut, nullptr});
    print(file_ + ": " + at_.to_string().substr(1) + " cannot be understood and is left out");
}

void RecordPath::readAs(const RecordJson& stood, const RecordJson& read) const {
    notes_->push_back({at_, ReadingNote::Then::ReadAs, read});
    print(file_ + ": " + at_.to_string().substr(1) + " " + stood.dump() + " is read as " + read.dump());
}

void RecordPath::keep() const {
    notes_->push_back({at_, ReadingNote::Then::Kept, nullptr});
    print(file_ + ": " + at_.to_string().substr(1) + " cannot be understood and is kept as it stands");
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
    auto read = file_.read<LenientReading>(tableOf);
    table_ = read ? std::move(read->value) : RecordJson::object();
    notes.clear();
    textChanged_ = read && !read->oddities.empty();
    if (read) {
        for (const std::string& oddity : read->oddities) print(name() + ": " + oddity);
    }
    return table_;
}

void RecordsTable::readingDone() {
    for (ReadingNote& note : notes) note.stood = table_.at(note.at);
    file_.readDone(!textChanged_ && std::ranges::all_of(notes, [](const ReadingNote& note) {
        return note.then == ReadingNote::Then::Kept;
    }));
}

void RecordsTable::save() {
    const auto replaced = [this](const ReadingNote& note) {
        return !table_.contains(note.at) || table_.at(note.at) != note.stood;
    };
    const auto kept = [](const ReadingNote& note) { return note.then == ReadingNote::Then::Kept; };
    // The file that this save replaces holds every value kept so far, so one copy of it keeps them all.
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
    file_.write(tableText(table_, false));
}

}  // namespace lumka
