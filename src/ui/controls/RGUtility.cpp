/*
 * Static helpers that turn touches into taps on a node, judge the shape of the screen and scramble
 * text with a key from the settings.
 */
#include "ui/controls/RGUtility.h"

#include "core/settings/AppSettings.h"
#include "platform/credentials/Base64.h"
#include "ui/layout/TUI.h"

namespace tolvy {
namespace {

/// Screens wider than this, width over height, are wide.
constexpr float kWideAspect = 14.f / 9;

std::string scrambled(std::string bytes)
{
    const int key = AppSettings::getInstance()->getInt(AppSettings::kScrambleKey);
    // XOR undoes itself, so this serves both directions: 0x41 with key 0x0F gives 0x4E, and 0x4E
    // gives 0x41 again. Only the key's low eight bits count.
    for (char& byte : bytes)
        byte = static_cast<char>(byte ^ key);
    return bytes;
}

} // namespace

bool RGTouchableUtil::isTouchOn(Node* node, Touch* touch)
{
    return node->isShown() && node->containsWorldPoint(touch->location);
}

TouchHandler* RGTouchableUtil::setTouchEventOneByOne(Node* node, std::function<void(Node*, Touch*)> action)
{
    auto* handler = TouchHandler::create();
    handler->began = std::bind_front(isTouchOn, node);
    handler->ended = [node, action = std::move(action)](Touch* touch) {
        // Checked again at the end, so a finger that slid off, or a node hidden meanwhile, gives
        // no tap.
        if (isTouchOn(node, touch))
            action(node, touch);
    };
    node->addListener(handler);
    return handler;
}

bool RGUtility::isWideScreen()
{
    return TUI::screenWidth() / TUI::screenHeight() > kWideAspect;
}

std::string RGCryptoUtil::encrypt(const std::string& text)
{
    // The outer encoding makes text again of the scrambled bytes, which need not be printable.
    return Base64::encode(scrambled(Base64::encode(text)));
}

std::string RGCryptoUtil::decrypt(const std::string& text)
{
    return Base64::decode(scrambled(Base64::decode(text)));
}

} // namespace tolvy
