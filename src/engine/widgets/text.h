// A label. Its text is UTF-8 and may hold <b>, <size=40>, <size=70%> and <color=#RRGGBB> with their closing tags.
#pragma once

#include <memory>
#include <string>

#include "engine/widgets/widget.h"

namespace Velmora {

struct TextBlock;

class Text final : public SizedWidget {
public:
    std::string text;
    float fontSize = 40;
    /// Its alpha fades the outline and the shadow too.
    Color color;
    Alignment align = Alignment::Center;
    bool bold = false;
    bool richText = true;
    bool wrap = false;
    /// Makes the letters smaller, down to `minFontSize`, until the text fits its rectangle.
    bool shrink = true;
    float minFontSize = 20;
    float lineSpacing = 1;
    /// The outline's width and the shadow's drop, as fractions of the font size.
    float outline = 0;
    float shadow = 0;
    Color outlineColor{0.17f, 0.13f, 0.25f, 1};

    Text();
    ~Text() override;

    /// The same as writing `text`, but a layout that depends on it is current at once.
    void SetText(std::string newText);
    void SetAlpha(float alpha) { color.a = alpha; }
    /// Without its tags.
    std::string PlainText() const;
    /// The bounds of the lines as drawn, in the object's own units.
    Rect TextRect();

    void Describe(Fields& fields) override;
    void Paint(Painter& painter, Rect rect) override;
    void CheckForChanges() override;
    float ContentSize(int axis) override;

private:
    const TextBlock& BlockFor(Vec2 room);

    struct Cache;
    std::unique_ptr<Cache> cache;
};

}  // namespace Velmora
