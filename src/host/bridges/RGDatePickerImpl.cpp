#include "host/bridges/RGDatePickerImpl.h"

#include "host/HostClasses.h"
#include "platform/jni/JavaMethod.h"

namespace tolvy {
namespace {

constexpr const char* kHostClass = "k/vn/tolvy/RGDatePicker";

} // namespace

void RGDatePickerImpl::setViewRect(int x, int y, int width, int height)
{
    JavaMethod(kHostClass, "setViewRect", "(IIII)V").call(x, y, width, height);
}

void RGDatePickerImpl::setVisible(bool visible)
{
    JavaMethod(kHostClass, "setVisible", "(Z)V").call(visible);
}

void RGDatePickerImpl::setDate(const std::string& date, const std::string& format)
{
    JavaMethod(kHostClass, "setDate", hostText(HostName::TakesTwoTexts)).call(date, format);
}

std::string RGDatePickerImpl::getDate(const std::string& format)
{
    return JavaMethod(kHostClass, "getDate", hostText(HostName::TextToText)).call<std::string>(format);
}

} // namespace tolvy
