package org.pirn.utilities;

import k.vn.tolvy.Desktop;
import k.vn.tolvy.Script;

/** A web view whose pages load at once, and are titled with their address. */
public final class KVWebView {
    private static final KVWebView INSTANCE = new KVWebView();

    private String title;

    private KVWebView() {}

    public static Object getKVWebView() { return INSTANCE; }

    public void displayWebView(int x, int y, int width, int height) { Script.note("webView", x, y, width, height); }
    public void removeWebView() { Script.note("removeWebView"); }
    public String getTitle() { return title; }
    public boolean canGoBack() { return false; }
    public void goBack() { Script.note("goBack"); }

    public void updateURL(String url) {
        title = url;
        int code = Script.answer("page", url);
        Desktop.post(() -> MkaZtama());
        Desktop.post(code == 0 ? () -> BQkFReDv() : () -> MkaZtama(code));
    }

    private static native void MkaZtama();
    private static native void BQkFReDv();
    private static native void MkaZtama(int code);
    static native long getWebViewDelegate();
    static native void setWebViewDelegate(long handle);
    static native void clearWebViewDelegate();
}
