#pragma once

#include "ui/richtext/RichText.h"

namespace tolvy {

/// The news banner: one strip across the top, which follows the player from scene to scene.
class RunningText : public Node {
public:
    static RunningText* getInstance();
    /// Sets the text, unless it is empty, and brings the banner to the active scene.
    static void show(const std::string& text);

    /// While a text is scrolling, the new one follows it.
    void setText(const std::string& text);
    void unshow();

private:
    RunningText();

    void rebuild();
    void addShade(Align edge);
    void whenWrapped();

    std::string text_;
    Retained<RichText> strip_;
    int repeat_ = 1;
    int passes_ = 0;
    int passLimit_ = 0;
};

} // namespace tolvy
