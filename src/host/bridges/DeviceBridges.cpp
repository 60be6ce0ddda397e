#include "host/bridges/DeviceBridges.h"

#include "host/HostClasses.h"
#include "platform/jni/JavaMethod.h"

namespace tolvy {

void AppStoreNavigator::vibrate()
{
    JavaMethod(kMainActivityClass, "vibrate", "()V").call();
}

void AppStoreNavigator::navigateForRating(const std::string& link)
{
    JavaMethod(kMainActivityClass, "navigateToGoogleMarket", "(Ljava/lang/String;)V").call(link);
}

void NSMessageCompose::sendMailTo(const std::string& address)
{
    JavaMethod(kMainActivityClass, "sendMail", "(Ljava/lang/String;)V").call(address);
}

void NSMessageCompose::navigateToSMS(const std::string& number, const std::string& body)
{
    JavaMethod(kMainActivityClass, "sendSMS", "(Ljava/lang/String;Ljava/lang/String;)V").call(number, body);
}

bool NetworkReachabilityChecker::networkAvailable()
{
    JavaMethod method(kMainActivityClass, "isInternetAvailable", "()I");
    return method.call<int>() == 1 || method.failed();
}

void PhoneDialer::dial(const std::string& number)
{
    JavaMethod(kMainActivityClass, "callSupporter", "(Ljava/lang/String;)V").call(number);
}

bool PromoteAppHandler::isInstalled(const std::string& package)
{
    return JavaMethod(kMainActivityClass, "isInstalled", "(Ljava/lang/String;)I").call<int>(package) == 1;
}

} // namespace tolvy
