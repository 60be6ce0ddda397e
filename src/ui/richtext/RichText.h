#pragma once

#include "ui/Words.h"
#include "ui/grid/Grid.h"

#include <map>

namespace tolvy {

class Label;
class ValueStore;
struct RichElement;

/// A limit of 0 is none.
struct RichTextFormat {
    float maxWidth = 0;
    int maxLines = 0;
    float fontSize = 0;
    bool systemFont = false;
    Color color;
};

/// Draws markup as wrapped lines of text, pictures and animations. Every change lays the whole of it out anew.
class RichText : public ComponentBase {
public:
    static RichText* create(const Words& text, Color color, float fontSize, float maxWidth = 0, int maxLines = 0);
    static RichText* create(const Words& text, float fontSize, float maxWidth = 0, int maxLines = 0);
    static RichText* createAlignText(const Words& text, Align alignment, float maxWidth);
    static RichText* createSystemText(const Words& text, Color color, float fontSize, float maxWidth = 0,
                                      int maxLines = 0);
    RichText(Node* node, float fontSize, float maxWidth, int maxLines, Align alignment);

    /// Makes a text show as it stands. Whatever a person typed goes through here, names included.
    static std::string encode(const std::string& text);
    static std::string decode(const std::string& text);
    static std::map<std::string, std::string> getEscapes();

    const std::string& getText() const { return text_; }
    void setText(const Words& text, Color color = Color::White);
    void setSystemText(const Words& text, Color color = Color::White);
    RichTextFormat* getFormat() { return &format_; }
    void updateLayout();
    /// Hears the click value of a tapped element.
    void onClick(std::function<void(const std::string& value)> click) { click_ = std::move(click); }

protected:
    void letGo() override;

private:
    Node* newElement(const RichElement& element) const;
    Node* newText(const RichElement& element) const;
    Node* createElement(const RichElement& element);
    GridCellFormat* applyBreak(const ValueStore& attributes, GridCellFormat* current);

    std::string text_;
    RichTextFormat format_;
    Retained<Grid> grid_;
    std::function<void(const std::string&)> click_;
};

/// The links that are built into the markup.
class RichTextEvents {
public:
    /// The attribute that makes an element open a player's profile.
    static std::string showProfileOnClick(int32_t userId);
    /// What a tap on the element opens, when its tag links a profile; empty otherwise.
    static Callback profileLink(const RichElement& element);
    static void process(Node* node, const RichElement& element);

    /// Opens a player's profile; installed by the application.
    static inline std::function<void(int32_t userId)> showProfile;
};

/// One line that is being filled.
class RichTextLine {
public:
    explicit RichTextLine(float maxWidth) : maxWidth_(maxWidth), remaining_(maxWidth) {}

    /// Returns what is left over for the next line, or null. An empty line always takes something.
    Node* add(Node* node);
    bool isEmpty() const { return nodes_.empty(); }
    /// Hands the nodes over and starts again.
    std::vector<Node*> take();

private:
    std::string fit(Label* label) const;

    float maxWidth_;
    float remaining_;
    std::vector<Node*> nodes_;
};

} // namespace tolvy
