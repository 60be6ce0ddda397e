#pragma once

#include "platform/engine/base/Color.h"
#include "platform/engine/base/Geometry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tolvy {

class Sprite;
class Texture;
class ValueStore;

// Small conveniences that belong to no class.

/// The day of the month.
int getCurrentDate();
/// Milliseconds since 1970 of a local date; 0 when the text doesn't follow the strptime pattern.
int64_t parseDate(const std::string& text, const std::string& pattern = "%d/%m/%Y");
/// The same time of day, that many days later.
int64_t getOffsetDate(int64_t milliseconds, int days);
/// In days, hours and minutes; in seconds when it is less than a minute.
std::string getRemainingDateString(int64_t seconds);
std::string getRemainingDateStringForSoccer(int64_t seconds);

float getMax(float a, float b);
int decode(int value);
/// Edges included; the corners may come in any order.
bool inRectangle(Vec2 point, Vec2 corner, Vec2 oppositeCorner);
/// Where a seat lies in the window; seat 0 is at the bottom, and the others follow anticlockwise.
Vec2 getPlayerPointInGameFor4Players(int seat);
Vec2 getPlayerPointInGameFor6Players(int seat);

int getLength(const std::string& text);
bool contains(const std::string& text, const std::string& part);
std::string toLowerCase(const std::string& text);
bool areEqual(const std::string& a, const std::string& b);
bool areEqualIgnoreCase(const std::string& a, const std::string& b);
int indexOfInt(const std::vector<int>& values, int value);
int indexOfLong(const std::vector<int64_t>& values, int64_t value);
int indexOfChar(const std::string& text, char character);
bool dictionaryContainKey(const ValueStore* dictionary, const std::string& key);

bool isInaTozAtoZ0to9or_(const std::string& text);
/// False for a name that could pass for the staff's.
bool isUserNameNotInProhibited(const std::string& name);
bool isEasyPassword(const std::string& password, const std::string& userName);

std::string _toString(int64_t value);
std::string FloatToString(float value);
std::string writeArrToString(const std::vector<std::string>& texts, const std::string& separator);
std::string formatAlertMoney(int64_t amount);
std::string formatPlayerName(const std::string& name);
std::string getEmotionFileName(int index);
std::string getJoinTableStatusText(int status);

/// An outline for the sprite, `width` pixels larger on every side; null when there is no GL.
Texture* createStroke(const Sprite* sprite, int width, Color color);

} // namespace tolvy
