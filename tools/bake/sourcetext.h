// The small syntax that the sources share: rows of words, key=value parameters and ${key} placeholders.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/workshop.h"
#include "platform/base/geometry.h"

namespace bake {

using Words = std::vector<std::string>;
using Parameters = std::map<std::string, std::string>;

struct Row {
    int number;
    std::string text;
};

/// The lines that are neither blank nor a comment, which starts with "#".
std::vector<Row> rowsOf(const std::string& text);
/// Splits at white space; double quotes keep a word together.
Words wordsOf(std::string_view text);
/// Removes the words of the form key=value and gives them.
Parameters takeParameters(Words& words);

/// Replaces each ${key} and ${key=default}.
std::string fillIn(const std::string& text, const Parameters& parameters);

float numberOf(std::string_view text);
/// From "x,y", or from one number that stands for both.
engine::Vec2 pairOf(std::string_view text);

/// Runs `work`, and puts `where` before the reason of an error.
template <class Work>
auto within(const std::string& where, Work work) {
    try {
        return work();
    } catch (const std::exception& error) {
        throw Error(where + ": " + error.what());
    }
}

}  // namespace bake
