#include "host/bridges/KVWebView.h"

#include "core/util/Log.h"
#include "platform/engine/Director.h"
#include "platform/jni/JavaMethod.h"

#include <map>

namespace tolvy {
namespace {

KVWebView* receiver = nullptr;

/// The host may keep a view's handle for longer than the view lives, so a handle is looked up and never just cast.
std::map<jlong, KVWebView*>& viewsKnownToHost()
{
    static auto* views = new std::map<jlong, KVWebView*>;
    return *views;
}

jlong handleOf(KVWebView* view)
{
    return static_cast<jlong>(reinterpret_cast<intptr_t>(view));
}

/// A method of the host's one web view.
class HostViewMethod {
public:
    HostViewMethod(const char* name, const char* signature)
        : view_(getView_.call<jobject>()), method_(view_, name, signature)
    {
        if (view_ && !method_.exists())
            debug("jni:%s is undefined.", name);
    }

    JavaMethod* operator->() { return &method_; }

private:
    JavaMethod getView_{"org/pirn/utilities/KVWebView", "getKVWebView", "()Ljava/lang/Object;"};
    jobject view_;
    JavaMethod method_;
};

KVWebViewDelegate* receiverDelegate()
{
    return receiver ? receiver->getDelegate() : nullptr;
}

} // namespace

KVWebView::~KVWebView()
{
    removeWebView();
    viewsKnownToHost().erase(handleOf(this));
}

void KVWebView::showWebView(const std::string& url, float x, float y, float width, float height)
{
    receiver = viewsKnownToHost()[handleOf(this)] = this;
    updateVew(x, y, width, height);
    updateURL(url);
}

void KVWebView::updateURL(const std::string& url)
{
    HostViewMethod("updateURL", "(Ljava/lang/String;)V")->call(url);
}

void KVWebView::updateVew(float x, float y, float width, float height)
{
    const Director* director = Director::getInstance();
    const Size design = director->getWinSize();
    const Size frame = director->getView() ? director->getView()->getFrameSize() : design;
    const float scale = director->getViewScale();
    const auto pixels = [&](float units) { return static_cast<int>(units * frame.height / design.height); };
    const Vec2 margin((frame.width / scale - design.width) / 2, (frame.height / scale - design.height) / 2);
    HostViewMethod("displayWebView", "(IIII)V")
        ->call(pixels(x + margin.x), pixels(y + margin.y), pixels(width), pixels(height));
}

void KVWebView::removeWebView()
{
    HostViewMethod("removeWebView", "()V")->call();
    if (receiver == this)
        receiver = nullptr;
}

std::string KVWebView::getWebTitle()
{
    return HostViewMethod("getTitle", "()Ljava/lang/String;")->call<std::string>();
}

bool KVWebView::canGoBack()
{
    HostViewMethod method("canGoBack", "()Z");
    return method->call<bool>() || method->failed();
}

void KVWebView::goBack()
{
    HostViewMethod("goBack", "()V")->call();
}

extern "C" {

JNIEXPORT void JNICALL Java_org_pirn_utilities_KVWebView_setWebViewDelegate(JNIEnv*, jclass, jlong handle)
{
    const auto known = viewsKnownToHost().find(handle);
    receiver = known == viewsKnownToHost().end() ? nullptr : known->second;
}

JNIEXPORT void JNICALL Java_org_pirn_utilities_KVWebView_clearWebViewDelegate(JNIEnv*, jclass)
{
    receiver = nullptr;
}

JNIEXPORT jlong JNICALL Java_org_pirn_utilities_KVWebView_getWebViewDelegate(JNIEnv*, jclass)
{
    return handleOf(receiver);
}

// The host overloads this name, and the JNI spells an overload's name with a double underscore.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
JNIEXPORT void JNICALL Java_org_pirn_utilities_KVWebView_MkaZtama__(JNIEnv*, jclass)
{
    if (KVWebViewDelegate* delegate = receiverDelegate())
        delegate->onPageStarted();
}

JNIEXPORT void JNICALL Java_org_pirn_utilities_KVWebView_BQkFReDv(JNIEnv*, jclass)
{
    if (KVWebViewDelegate* delegate = receiverDelegate())
        delegate->onPageFinished();
}

// NOLINTNEXTLINE(bugprone-reserved-identifier): the overload's name, as above
JNIEXPORT void JNICALL Java_org_pirn_utilities_KVWebView_MkaZtama__I(JNIEnv*, jclass, jint code)
{
    if (KVWebViewDelegate* delegate = receiverDelegate())
        delegate->onPageFailed(code);
}

} // extern "C"

} // namespace tolvy
