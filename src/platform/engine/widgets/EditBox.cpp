/*
 * Edits UTF-8 text through a caret and a selection start, both byte offsets at character
 * boundaries. insertText and pressKey change the text through replaceSelection, which moves the
 * caret and tells the delegate, while setText goes around it. Drawing lays the text out afresh
 * with the unfinished composition inserted at the caret. During editing, drawEditing first adjusts
 * the scroll offsets, and touches are mapped back to bytes with those same offsets. Beginning and
 * ending an edit take and drop the focus and start and stop the view's text entry.
 */
#include "platform/engine/widgets/EditBox.h"

#include "platform/engine/Director.h"
#include "platform/engine/base/Clock.h"
#include "platform/engine/input/EventDispatcher.h"

#include <algorithm>
#include <utf8.h>

namespace tolvy {
namespace {

constexpr float kCaretWidth = 3;
/// Between the top of a box of several lines and its first line.
constexpr float kLineInset = 5;
constexpr double kBlinkSeconds = 1;
constexpr Color kSelectionColor = Color::hex(0x26ADED, 130);
constexpr std::string_view kDot = "•";

// UTF-8 continuation bytes have the form 10xxxxxx, so the top two bits tell them from bytes that
// start a character.
bool continuesCharacter(char byte)
{
    return (static_cast<uint8_t>(byte) & 0xC0) == 0x80;
}

// Counts the bytes that start a character: "€5" has four bytes, two of them continuations, which
// makes 2.
size_t characterCount(std::string_view text)
{
    return text.size() - static_cast<size_t>(std::ranges::count_if(text, continuesCharacter));
}

// Stays put at the end of the text. Reading text[text.size()] is allowed and yields a null
// character, which stops the loop there.
size_t nextBoundary(const std::string& text, size_t byte)
{
    while (byte < text.size() && continuesCharacter(text[++byte])) {
    }
    return byte;
}

// From the end of "a€", byte 4, it passes the continuation bytes 3 and 2 and stops at 1. At 0 it
// stays.
size_t previousBoundary(const std::string& text, size_t byte)
{
    while (byte > 0 && continuesCharacter(text[--byte])) {
    }
    return byte;
}

// Text must pass through here before it is stored or walked: the boundary functions assume
// well-formed UTF-8, and utf8::next throws on anything else.
std::string repaired(std::string_view text)
{
    std::string valid;
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
    return valid;
}

} // namespace

EditBox::EditBox(Size size, Node* background) : background_(background)
{
    setAnchor({0.5f, 0.5f});
    addChild(background, -1);
    EditBox::setContentSize(size);
    listenToTouches();
}

void EditBox::listenToTouches()
{
    auto* touches = TouchHandler::create();
    touches->swallows = true;
    // While editing, a touch sets the caret and a drag extends the selection from there. Before
    // editing, the touch is claimed but the caret is left for beginEditing to place.
    touches->began = [this](Touch* touch) {
        if (!enabled_ || !isShown() || !containsWorldPoint(touch->location))
            return false;
        if (isEditing())
            moveCaret(byteUnder(touch->location), false);
        return true;
    };
    touches->moved = [this](Touch* touch) {
        if (isEditing())
            moveCaret(byteUnder(touch->location), true);
    };
    // For a box already being edited beginEditing returns at once, so the caret stays where the
    // touch put it.
    touches->ended = [this](Touch* touch) {
        if (containsWorldPoint(touch->location))
            beginEditing();
    };
    addListener(touches);

    // Ahead of everything else, so that no swallowed touch leaves the keyboard up.
    static const bool watching = [] {
        // One handler, made along with the first box, serves all boxes. It returns false, so the
        // touch still reaches whatever lies under it.
        auto* elsewhere = TouchHandler::create();
        elsewhere->began = [](Touch* touch) {
            if (auto* box = dynamic_cast<EditBox*>(focused()); box && !box->containsWorldPoint(touch->location))
                box->endEditing();
            return false;
        };
        EventDispatcher::add(elsewhere, std::numeric_limits<int>::min());
        return true;
    }();
    (void)watching;
}

void EditBox::setContentSize(Size size)
{
    Node::setContentSize(size);
    if (background_) {
        background_->setAnchor({});
        background_->setPosition({});
        background_->setContentSize(size);
    }
}

// Neither the input mode nor the maximum length is applied here; only malformed UTF-8 is replaced.
void EditBox::setText(const std::string& text)
{
    text_ = repaired(text);
    composition_.clear();
    moveCaret(text_.size(), false);
}

void EditBox::setEnabled(bool enabled)
{
    enabled_ = enabled;
    if (!enabled)
        endEditing();
}

void EditBox::beginEditing()
{
    if (isEditing() || !enabled_)
        return;
    // A delegate may remove the box from the scene; holding it keeps the object alive until the
    // call returns.
    const Retained<Node> held = this;
    takeFocus();
    moveCaret(text_.size(), false);
    if (View* view = Director::getInstance()->getView()) {
        const Size window = Director::getInstance()->getWinSize();
        // The view is given the box as fractions of the window: a left edge at 320 in a window
        // 1280 wide becomes 0.25.
        view->startTextEntry(Transform{1 / window.width, 0, 0, 1 / window.height}.apply(getWorldBox()));
    }
    if (delegate_)
        delegate_->editBoxEditingDidBegin(this);
}

void EditBox::endEditing()
{
    if (!isEditing())
        return;
    const Retained<Node> held = this;
    // Commits what is still being composed. It has to be a copy, because insertText clears
    // composition_ before it reads its argument.
    insertText(std::string(composition_));
    dropFocus();
    scrollX_ = 0;
    scrollY_ = 0;
    if (View* view = Director::getInstance()->getView())
        view->stopTextEntry();
    if (delegate_)
        delegate_->editBoxEditingDidEnd(this);
}

// Ends the editing before the box leaves the scene, so that the focus and the view's text entry
// are not left with it.
void EditBox::onExit()
{
    endEditing();
    Node::onExit();
}

// Numeric takes the ASCII digits alone, so a minus sign or a decimal point is refused.
bool EditBox::accepts(char32_t character) const
{
    const bool isDigit = character >= '0' && character <= '9';
    switch (mode_) {
    case InputMode::Numeric: return isDigit;
    case InputMode::PhoneNumber: return isDigit || character == '+';
    case InputMode::Any: return character == '\n' || (character >= ' ' && character != 0x7F);
    case InputMode::SingleLine: break;
    }
    return character >= ' ' && character != 0x7F;
}

void EditBox::insertText(std::string_view text)
{
    composition_.clear();
    const std::string valid = repaired(text);
    const auto lengthOf = [this](std::string_view part) {
        return lengthUnit_ == LengthUnit::Bytes ? part.size() : characterCount(part);
    };
    // The selection is about to be replaced, so it does not count: with a limit of 5, a text of 5
    // characters with 2 selected has room for 2.
    size_t length = lengthOf(text_) - lengthOf(selection());
    std::string taken;
    // A refused character is skipped, but one that would pass the limit ends the loop. Counting
    // bytes, an "a" behind a "€" that does not fit is left out too.
    for (auto next = valid.begin(); next != valid.end();) {
        const auto start = next;
        if (!accepts(utf8::next(next, valid.end())))
            continue;
        const size_t added = lengthOf(std::string_view(start, next));
        if (maxLength_ > 0 && length + added > static_cast<size_t>(maxLength_))
            break;
        taken.append(start, next);
        length += added;
    }
    // If nothing was taken, the selection survives instead of being deleted.
    if (!taken.empty())
        replaceSelection(taken);
}

// The composition is drawn at the caret but is neither filtered nor counted against the limit;
// text enters text_ by way of insertText.
void EditBox::setComposition(std::string_view text)
{
    composition_ = repaired(text);
}

void EditBox::pressKey(EditKey key, bool selecting)
{
    const Retained<Node> held = this;
    View* view = Director::getInstance()->getView();
    const bool hasSelection = caret_ != selectionStart_;
    const auto [first, last] = std::minmax({caret_, selectionStart_});
    switch (key) {
    case EditKey::Left:
        // With bytes 2 to 5 selected, plain Left lands on 2 and plain Right on 5. Otherwise the
        // caret moves by one character.
        return moveCaret(hasSelection && !selecting ? first : previousBoundary(text_, caret_), selecting);
    case EditKey::Right: return moveCaret(hasSelection && !selecting ? last : nextBoundary(text_, caret_), selecting);
    case EditKey::Home: return moveCaret(0, selecting);
    case EditKey::End: return moveCaret(text_.size(), selecting);
    case EditKey::SelectAll: selectionStart_ = 0; return moveCaret(text_.size(), true);
    case EditKey::Backspace:
    case EditKey::Delete:
        // With no selection, the neighbouring character is selected first and then removed. At the
        // end of the text for Delete, or its start for Backspace, the selection stays empty and
        // nothing is reported.
        if (!hasSelection)
            moveCaret(key == EditKey::Delete ? nextBoundary(text_, caret_) : previousBoundary(text_, caret_), true);
        return replaceSelection({});
    case EditKey::Copy:
    case EditKey::Cut:
        // Without a view there is no clipboard to receive the text, so Cut leaves it in place; a
        // password is neither copied nor cut.
        if (!view || !hasSelection || flag_ == InputFlag::Password)
            return;
        view->setClipboard(selection());
        return key == EditKey::Cut ? replaceSelection({}) : void();
    // Pasted text meets the same filter and limit as typing, so a single-line box drops its line
    // feeds.
    case EditKey::Paste: return insertText(view ? view->getClipboard() : "");
    case EditKey::Return:
        if (isMultiline())
            return insertText("\n");
        endEditing();
        if (delegate_)
            delegate_->editBoxReturn(this);
    }
}

std::string EditBox::selection() const
{
    const auto [first, last] = std::minmax(caret_, selectionStart_);
    return text_.substr(first, last - first);
}

void EditBox::replaceSelection(const std::string& text)
{
    const auto [first, last] = std::minmax({caret_, selectionStart_});
    if (first == last && text.empty())
        return;
    text_.replace(first, last - first, text);
    // The caret moves before the delegate is told, since the old offset may lie beyond the
    // shortened text. The delegate gets a copy because it may call setText while it still reads
    // its argument.
    moveCaret(first + text.size(), false);
    const Retained<Node> held = this;
    if (delegate_)
        delegate_->editBoxTextChanged(this, std::string(text_));
}

// Nothing is checked here: the offset must be a character boundary no greater than text_.size().
// Noting the time restarts the blinking, so a caret that has just moved is visible.
void EditBox::moveCaret(size_t byte, bool selecting)
{
    caret_ = byte;
    if (!selecting)
        selectionStart_ = byte;
    caretMovedAt_ = Clock::now();
}

TextLayout EditBox::layOut(const std::string& text, float fontSize) const
{
    const float room = std::max(0.f, getContentSize().width - 2 * padding_);
    // A box of one line passes 0 as its width, so a wrapping box must stay at 1 or more even when
    // the padding takes up all the room.
    return TextLayout(text, Font::get({}), fontSize, isMultiline() ? std::max(room, 1.f) : 0);
}

float EditBox::lineHeight(float fontSize) const
{
    return Font::get({}).getLineHeight() * fontSize;
}

float EditBox::lineTop(int line, float fontSize) const
{
    const float height = getContentSize().height;
    if (!isMultiline())
        return (height + lineHeight(fontSize)) / 2;
    return height - kLineInset - static_cast<float>(line) * lineHeight(fontSize) + scrollY_;
}

size_t EditBox::byteUnder(Vec2 world) const
{
    const std::string visible = shown(text_);
    const TextLayout layout = layOut(visible, fontSize_);
    const Vec2 local = toLocal(world);
    int line = 0;
    if (isMultiline() && layout.getLineCount() > 0) {
        // Heights grow upward, so the depth is measured down from the first line. Clamping sends a
        // touch above or below the text to the nearest line.
        const float depth = (lineTop(0, fontSize_) - local.y) / lineHeight(fontSize_);
        line = std::clamp(static_cast<int>(std::floor(depth)), 0, layout.getLineCount() - 1);
    }
    const size_t shownByte = layout.byteAt(line, local.x - padding_ + scrollX_);
    // Dots and characters differ in bytes, so the position is carried over by counting characters:
    // two dots are 6 bytes, but lead to byte 2 of "abc".
    size_t byte = 0;
    for (size_t count = characterCount(visible.substr(0, shownByte)); count > 0; --count)
        byte = nextBoundary(text_, byte);
    return byte;
}

std::string EditBox::shown(std::string_view text) const
{
    if (flag_ != InputFlag::Password)
        return std::string(text);
    std::string dots;
    for (size_t count = characterCount(text); count > 0; --count)
        dots += kDot;
    return dots;
}

void EditBox::draw(Renderer& renderer, const Transform& transform, Color tint)
{
    const Size size = getContentSize();
    // The clip is one caret width wider than the text area on both sides, so a caret at the end of
    // a full line is not cut off.
    const Rect field(padding_ - kCaretWidth, 0, size.width - 2 * (padding_ - kCaretWidth), size.height);
    const auto drawText = [&](const std::string& text, float fontSize, Color color) {
        const TextLayout layout = layOut(text, fontSize);
        const int lines = isMultiline() ? layout.getLineCount() : std::min(layout.getLineCount(), 1);
        for (int line = 0; line < lines; ++line) {
            const Vec2 pen(padding_ - scrollX_, lineTop(line, fontSize) - Font::get({}).getAscent() * fontSize);
            layout.drawLine(renderer, transform, line, pen, color * tint);
        }
    };
    renderer.clipToBox(transform.apply(field), [&] {
        // Comes before the text, which then lies over the selection and uses the scroll offsets
        // just set.
        if (isEditing())
            drawEditing(renderer, transform, tint);
        if (text_.empty() && composition_.empty())
            drawText(placeholder_, placeholderFontSize_ > 0 ? placeholderFontSize_ : fontSize_, placeholderColor_);
        else
            drawText(shown(std::string(text_).insert(caret_, composition_)), fontSize_, fontColor_);
    });
}

/// The selection, the line under a composition and the caret, which is also scrolled into sight.
void EditBox::drawEditing(Renderer& renderer, const Transform& transform, Color tint)
{
    const std::string whole = std::string(text_).insert(caret_, composition_);
    const TextLayout layout = layOut(shown(whole), fontSize_);
    const auto shownByte = [&](size_t byte) { return shown(whole.substr(0, byte)).size(); };
    const size_t caretByte = shownByte(caret_ + composition_.size());
    const int caretLine = isMultiline() ? layout.lineOf(caretByte) : 0;
    const float caretX = layout.caretX(caretLine, caretByte);
    const float height = lineHeight(fontSize_);
    if (isMultiline()) {
        const float depth = static_cast<float>(caretLine) * height;
        scrollY_ = std::clamp(std::max(scrollY_, depth + height + 2 * kLineInset - getContentSize().height), 0.f,
                              std::max(0.f, depth));
    } else {
        const float room = std::max(0.f, getContentSize().width - 2 * padding_);
        // The inner clamp moves the text no further than the caret needs; the outer one closes the
        // gap when the text gets shorter. With room for 200 and the caret at the end of a text 250
        // wide, the offset becomes 50.
        scrollX_ =
            std::clamp(std::clamp(scrollX_, caretX - room, caretX), 0.f, std::max(0.f, layout.getWidth() - room));
    }

    const auto fill = [&](int line, float from, float to, float thickness, Color color) {
        const Rect bar(padding_ - scrollX_ + std::min(from, to), lineTop(line, fontSize_) - height, std::abs(to - from),
                       thickness);
        renderer.drawQuad({Texture::white(), color * tint}, transform, bar, {});
    };
    // The braces make minmax return values; its two-argument form would return references to
    // temporaries that are already gone.
    const auto [first, last] = std::minmax({shownByte(selectionStart_), shownByte(caret_)});
    const int lines = isMultiline() ? layout.getLineCount() : std::min(layout.getLineCount(), 1);
    for (int line = 0; first != last && line < lines; ++line) {
        const size_t from = std::max(first, layout.getLineStart(line));
        const size_t to = std::min(last, layout.getLineEnd(line));
        if (from < to)
            fill(line, layout.caretX(line, from), layout.caretX(line, to), height, kSelectionColor);
    }
    // Underlines from the caret to the end of the composition; without a composition the two meet
    // and the bar has no width.
    fill(caretLine, layout.caretX(caretLine, shownByte(caret_)), caretX, kCaretWidth, fontColor_);
    if (std::fmod(Clock::now() - caretMovedAt_, kBlinkSeconds) < kBlinkSeconds / 2)
        fill(caretLine, caretX, caretX + kCaretWidth, height, fontColor_);
}

} // namespace tolvy
