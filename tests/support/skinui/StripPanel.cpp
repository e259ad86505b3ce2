/*
 * Builds a skin in memory as text and writes it, with the two pictures it names, into the given
 * folder. The model and the rows of controls are separate strings, tied together only by parameter
 * ids, and are joined in the last write. The pictures are written even when there are no strips.
 */
#include "support/skinui/StripPanel.h"

#include "support/graphics/PictureFiles.h"

#include <string>

namespace Nuvrel::Testing
{

void WriteStripPanel(const CTempFolder& folder, int strips, int leftOut)
{
    // A set bit removes a part: with `leftOut` 5, Label and Value go and the other three stay.
    const auto has = [leftOut](int part) { return (leftOut & part) == 0; };

    constexpr int knobSide = 44;
    constexpr int frames = 61;
    // The frames lie one below another, 44 by 2684 pixels in all. Each is a disc on a transparent
    // ground, its colour value 4 higher than the frame before.
    folder.Write("knob.png", EncodePNG(CPicture({knobSide, knobSide * frames}, [](int x, int y) {
                     const int dx = x - knobSide / 2;
                     const int dy = y % knobSide - knobSide / 2;
                     return dx * dx + dy * dy < 400 ? 0xFF202020u + static_cast<ARGB>(y / knobSide * 4) : 0u;
                 })));
    folder.Write("button.png",
                 EncodePNG(CPicture({34, 72}, [](int, int y) { return y < 36 ? 0xFF404040u : 0xFF4080FFu; })));

    std::string model;
    // Strip 3, counted from 0, takes p6 for its knob and p7 for its button, and is labelled "Strip
    // 4".
    for (int index = 0; index < 2 * strips; ++index)
    {
        model += "<PARAM id=\"p" + std::to_string(index) + "\" min=\"0\" max=\"10\" default=\"5\" unit=\"dB\"" +
                 (has(StripParts::Persistence) ? " persistent=\"true\"" : "") + "/>";
    }

    constexpr int stripsPerRow = 16;
    std::string rows;
    for (int strip = 0; strip < strips; ++strip)
    {
        const std::string number = std::to_string(strip + 1);
        const std::string knob = "param_id=\"p" + std::to_string(2 * strip) + "\"";
        const std::string button = "param_id=\"p" + std::to_string(2 * strip + 1) + "\"";
        // Strip 16 closes the first row before it opens the second; the last row is closed after
        // the loop.
        if (strip % stripsPerRow == 0)
            rows += strip == 0 ? "<ROW spacing=\"2\">" : "</ROW><ROW spacing=\"2\">";
        rows += "<COLUMN spacing=\"2\">";
        if (has(StripParts::Label))
            rows += "<TEXT value=\"Strip " + number + "\"/>";
        rows += "<IMAGE_PARAM_KNOB " + knob + " image=\"knob.png\" images_count=\"" + std::to_string(frames) + "\">";
        if (has(StripParts::KnobTip))
            rows += "<PARAM_TOOLTIP " + knob + "/>";
        rows += "</IMAGE_PARAM_KNOB>";
        if (has(StripParts::Value))
            rows += "<PARAM_TEXT_CONTROL " + knob + "/>";
        rows += "<IMAGE_PARAM_BUTTON " + button + " image=\"button.png\" images_count=\"2\">";
        if (has(StripParts::ButtonTip))
            rows += "<TOOLTIP text=\"Mutes strip " + number + "\"/>";
        rows += "</IMAGE_PARAM_BUTTON></COLUMN>";
    }
    if (strips > 0)
        rows += "</ROW>";
    folder.Write("skin.xml", "<SKIN text_color=\"#E0E0E0\"><MODEL>" + model + "</MODEL><COLUMN spacing=\"4\">" + rows +
                                 "</COLUMN></SKIN>");
}

} // namespace Nuvrel::Testing
