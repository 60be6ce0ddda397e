/*
 * Lays out a title box, a content box, a note and two buttons, and sends what is typed as a mail.
 * The constructor builds the grid once, and layOut fits it to a width, both there and for a later
 * width. Sending checks the lengths first, then locks the screen until one of three answers comes:
 * sent, refused or lost. Only a mail known to be sent empties the form.
 */
#include "scenes/vip/VipMailForm.h"

#include "core/util/Utf8.h"
#include "dialogs/shop/ShopWidgets.h"
#include "ids/Picture.h"
#include "ids/Text.h"
#include "network/commands/VipCommands.h"
#include "ui/dialog/DialogNotice.h"
#include "ui/grid/Grid.h"
#include "ui/layout/TUI.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Inputs.h"
#include "ui/widgets/Loadings.h"
#include "ui/widgets/Toasts.h"

namespace tolvy {
namespace {

constexpr int kMinTitleLength = 4;
constexpr int kMinContentLength = 10;

// Shares of the screen's width: at 2000 the labels get 280 and the boxes 1420.
constexpr float kLabelShare = 0.14f;
constexpr float kFieldShare = 0.71f;
constexpr float kTitleHeight = 100;
constexpr float kContentHeight = 285;
constexpr float kFontSize = 44;
constexpr float kContentFontSize = 50;
constexpr Color kLabelColor{161, 148, 181};
constexpr float kTopSpace = 30;
constexpr float kRowGap = 25;
constexpr Margins kBoxInsets{10, 5, 10, 5};
/// The content's label stands beside its box, the note and the buttons.
constexpr int kContentLabelRows = 3;
constexpr float kButtonGap = 60;

TextboxBase* field(Size size, Text placeholder)
{
    NineSlice* background = TSprite::scaleSprite(Picture::TextField);
    background->setContentSize(size);
    TextboxBase* box = Textboxes::create(background, kBoxInsets, placeholder);
    box->getEditBox()->setMaxLength(kMaxMailLength);
    return box;
}

Label* label(Text text, FontStyle style = FontStyle::Regular)
{
    return ShopWidgets::tinted(text, kFontSize, kLabelColor, style);
}

// Returns nothing when the text may go. The length counts characters, not bytes, as kMaxMailLength
// does. For a title, 0 characters give whenEmpty, 3 or 121 give whenWrongLength, and 4 to 120
// pass.
std::optional<Text> complaint(const std::string& text, int minLength, Text whenEmpty, Text whenWrongLength)
{
    const int length = utf8StrLen(text);
    if (length == 0)
        return whenEmpty;
    if (length < minLength || length > kMaxMailLength)
        return whenWrongLength;
    return {};
}

} // namespace

VipMailForm::VipMailForm(float screenWidth)
{
    const float fieldWidth = screenWidth * kFieldShare;
    titleBox_ = named("mailTitle", field({fieldWidth, kTitleHeight}, Text::MailTitlePlaceholder));
    contentBox_ = named("mailContent", field({fieldWidth, kContentHeight}, Text::MailContentPlaceholder));
    contentBox_->setFontSize(kContentFontSize);
    contentBox_->getEditBox()->setInputMode(InputMode::Any);
    note_ = label(Text::MailNote, FontStyle::Italic);
    // Empties the content alone; the title stays.
    ButtonBase* clear = named("clearMail", Buttons::cyan(Text::ClearForm, [this] { contentBox_->val({}); }));
    ButtonBase* send =
        named("sendMail", Buttons::yellow(Text::Send, [this] { onSentMail(titleBox_->val(), contentBox_->val()); }));

    grid_ = Grid::create(this, GridFormat::create()
                                   ->setColumns({screenWidth * kLabelShare, fieldWidth}, {Align::Left, Align::Left})
                                   ->setGridPadding({.top = kTopSpace})
                                   ->setCellSpacing({0, kRowGap}));
    grid_->addCells({label(Text::MailTitleLabel), titleBox_->getNode()});
    grid_->add(label(Text::MailContentLabel),
               grid_->getCellFormat()->setRowSpan(kContentLabelRows)->setVAlign(Align::Top));
    // The label to the left covers this row and the next two, so both of these land in the second
    // column, one under the other, and the buttons come below them.
    grid_->addCells({contentBox_->getNode(), note_});
    grid_->add({clear->getNode(), send->getNode()},
               grid_->getCellFormat()->setSpacing(kButtonGap)->setHAlign(Align::Center));
    layOut(screenWidth);
}

void VipMailForm::layOut(float screenWidth)
{
    const float fieldWidth = screenWidth * kFieldShare;
    for (TextboxBase* box : {titleBox_.get(), contentBox_.get()})
        TUI::width(box->getNode(), fieldWidth);
    note_->setDimensions({fieldWidth, 0});
    // The columns hold widths, not shares, so they are worked out again along with the boxes,
    // before updateLayout places everything.
    grid_->getFormat()->setColumns({screenWidth * kLabelShare, fieldWidth}, {Align::Left, Align::Left});
    grid_->updateLayout();
}

void VipMailForm::onSentMail(const std::string& title, const std::string& content)
{
    // The content is looked at only when the title passes, so the player reads one complaint at a
    // time.
    auto problem = complaint(title, kMinTitleLength, Text::MailTitleRequired, Text::MailTitleLength);
    if (!problem)
        problem = complaint(content, kMinContentLength, Text::MailContentRequired, Text::MailContentLength);
    if (problem) {
        Toasts::top(*problem);
        return;
    }

    const auto sent = [this] {
        Loadings::unlockScreen();
        titleBox_->val({});
        contentBox_->val({});
        DialogNotice::alert(Text::MailSent);
    };
    // Both boxes keep their text here, so the player can try again without typing it anew.
    const auto refused = [] {
        Loadings::unlockScreen();
        Toasts::top(Text::MailNotSent);
    };
    // The inbox shows a mail by its title alone, which need not be new, so nothing tells whether the server kept it:
    // the player looks, wherever they are by then, and finds their words still in the form to send again.
    const auto lost = [] {
        Loadings::unlockScreen();
        DialogNotice::alert(Text::MailMayNotHaveGone);
    };
    // Locked before the command goes, as each of the three callbacks begins by unlocking.
    Loadings::lockScreen();
    SentMailCommand::send(title, content, guarded(this, sent), guarded(this, refused), lost);
}

} // namespace tolvy
