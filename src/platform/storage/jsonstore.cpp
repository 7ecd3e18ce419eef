#include "platform/storage/jsonstore.h"

#include "platform/base/diagnostics.h"
#include "platform/storage/files.h"

namespace engine {
namespace {

/// Whether no value lies more than `deepest` arrays and objects deep. Only brackets outside texts count, and a
/// text that is not JSON is left to the parser.
bool nestsAtMost(std::string_view text, int deepest) {
    int depth = 0;
    bool inText = false;
    bool escaped = false;
    for (const char c : text) {
        if (inText) {
            inText = escaped || c != '"';
            escaped = !escaped && c == '\\';
        } else if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

/// Copying and writing a table recurse, so its depth must be bounded. It is counted beforehand: stopping the
/// parser at a depth takes its slow path, whose time grows with the square of the file.
Json parse(const std::string& text) {
    if (!nestsAtMost(text, kDeepestNesting)) throw std::runtime_error("nested too deeply");
    return Json::parse(text);
}

}  // namespace

std::optional<Json> parseTable(const std::string& text) {
    try {
        return parse(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<Json> loadTable(const Path& path) {
    const auto text = files().read(path);
    return text ? parseTable(*text) : std::nullopt;
}

bool saveTable(const Json& table, const Path& path) { return files().write(path, tableText(table)); }

bool readTable(const Path& path, const std::function<void(const Json&)>& read) {
    const auto text = files().readRequired(path);
    if (!text) return false;
    try {
        read(parse(*text));
        return true;
    } catch (const std::exception& error) {
        diagnostics().reportBrokenFile(path.name, error.what());
        return false;
    }
}

}  // namespace engine
