package k.vn.tolvy;

/** A host that lacks most methods, and throws or gives odd answers in the rest. */
public final class MainActivity {
    private MainActivity() {}

    public static int isInternetAvailable() { throw new IllegalStateException("broken"); }
    public static String getClientId() { throw new IllegalStateException("broken"); }
    public static double getFreeMem() { throw new OutOfMemoryError("broken"); }
    public static void vibrate() { throw new IllegalStateException("broken"); }
    public static boolean deleteFolder(String path) { throw new IllegalStateException("broken"); }
    public static String[] getAllKeys(String prefix) { throw new IllegalStateException("broken"); }
    public static long getTimeStampForKey(String key) { throw new IllegalStateException("broken"); }

    public static int isInstalled(String packageName) { return 2; }
    public static int isReviewByHuman(int networkVersion, String appVersion) { return networkVersion; }
    public static String getReferrerString() { return "a\uD83Db"; }
    public static int[] getCoordinateRoot() { return new int[] {7}; }
    public static String getAppId() { return null; }
    public static int getTotalMem() { return 1; }
}
