package org.pirn.utilities;

import k.vn.tolvy.Desktop;

/** The desktop has no native web view, so every page starts and then fails. */
public final class KVWebView {
    private static final int UNAVAILABLE = 1;
    private static final KVWebView INSTANCE = new KVWebView();

    private KVWebView() {}

    public static Object getKVWebView() { return INSTANCE; }

    public void displayWebView(int x, int y, int width, int height) {}
    public void removeWebView() {}
    public String getTitle() { return ""; }
    public boolean canGoBack() { return false; }
    public void goBack() {}

    public void updateURL(String url) {
        Desktop.post(() -> MkaZtama());
        Desktop.post(() -> MkaZtama(UNAVAILABLE));
    }

    /** The page has started. */
    private static native void MkaZtama();
    /** The page has failed. */
    private static native void MkaZtama(int code);
}
