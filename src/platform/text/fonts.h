// Finds fonts by name, and measures and draws single lines of text.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/base/service.h"
#include "platform/base/sharedcache.h"
#include "platform/render/texture.h"

namespace engine {

/// The table "fonts/fonts.json" maps font names to files beside it. Its entry "default" serves every other name.
class Fonts : public Service<Fonts> {
public:
    Fonts();
    ~Fonts();

    /// An empty line still has its height.
    Size measure(const std::string& line, const std::string& font, float size);
    /// The line in white, `pixelSize` pixels to the em. Equal lines share one texture.
    TexturePtr render(const std::string& line, const std::string& font, int pixelSize);

private:
    class Face;
    Face* face(const std::string& font);

    std::map<std::string, std::string> fileByName_;
    std::map<std::string, std::unique_ptr<Face>> faceByFile_;
    SharedCache<Texture> lines_;
};

inline Fonts& fonts() { return Fonts::instance(); }

}  // namespace engine
