// The ways in which sources become the files that the app loads. assets/README.md describes their formats.
#pragma once

#include "bake/sourcetext.h"

namespace bake {

/// One thing to make.
struct Order {
    std::string output;
    /// The file that it is made from; for a sound effect, the table that describes it.
    std::string source;
    Words arguments;
    Parameters parameters;

    /// The output with another ending.
    std::string sibling(const std::string& ending) const { return output.substr(0, output.rfind('.')) + ending; }
};

using Recipe = void (*)(Workshop&, const Order&);

/// A PNG or a JPEG; a drawing with frames gives a sprite sheet and its layout.
void bakePicture(Workshop& workshop, const Order& order);
/// Skeleton JSON, text atlas and page.
void bakeSkeleton(Workshop& workshop, const Order& order);
/// The points, mask and two pictures of a shape to trace, from the drawing that the first argument names.
void bakeShape(Workshop& workshop, const Order& order);

void bakeTune(Workshop& workshop, const Order& order);
void bakeNotes(Workshop& workshop, const Order& order);
void bakeSynthesised(Workshop& workshop, const Order& order);
void bakeRecording(Workshop& workshop, const Order& order);

/// The columns of a speech table, after the file name.
inline const Words kLanguages{"en", "es", "la", "de", "fr", "it", "pt", "ru"};
/// Every line of a table in the language that the first argument names.
void bakeSpeech(Workshop& workshop, const Order& order);

/// Expands includes, drops comments and checks the nesting.
void bakeXml(Workshop& workshop, const Order& order);
/// A file that is ready as it is.
void bakeCopy(Workshop& workshop, const Order& order);

}  // namespace bake
