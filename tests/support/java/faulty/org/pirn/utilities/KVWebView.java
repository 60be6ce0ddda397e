package org.pirn.utilities;

/** A web view with no methods. */
public final class KVWebView {
    public static Object getKVWebView() { return new KVWebView(); }
}
