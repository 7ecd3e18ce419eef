// The album's list of stickers.
#pragma once

#include "core/libs/xmlparser.h"

namespace lumka {

inline const std::string kAlbumFolder = "resource/album/";

/// Elements with `id`, `width`, `height`, `left` and `top`, whose text is the picture's file.
inline std::vector<Xml> loadStickers() {
    return xmlparser::loadFile(kAlbumFolder + "stickers.xml").child("stickers").children("item");
}

}  // namespace lumka
