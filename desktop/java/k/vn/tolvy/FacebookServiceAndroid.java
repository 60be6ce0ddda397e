package k.vn.tolvy;

/** The desktop has no social network, so every request is answered with a failure, on a later frame. */
public final class FacebookServiceAndroid {
    private static final int UNAVAILABLE = 1;

    private FacebookServiceAndroid() {}

    public static String getFBId(String appId) { return ""; }
    public static boolean hasGrantedUserFriends(String appId) { return false; }
    public static boolean isFacebookAppInstalled() { return false; }
    public static void setFBLoginFrom(String appId, int scene) {}

    public static void doLogin(String appId) {
        Desktop.post(() -> onFBLogin(UNAVAILABLE, null, null, null));
    }

    public static void doLogout(String appId) {
        Desktop.post(() -> onFBLogout(UNAVAILABLE));
    }

    public static void selectFacebookFriendToInvite(String appId, boolean invitable, int limit) {
        getFriendsFromFB(appId, invitable, "", limit);
    }

    public static void getFriendsFromFB(String appId, boolean invitable, String cursor, int limit) {
        Desktop.post(() -> onFBFriendListReturn(UNAVAILABLE, null, null, null, null));
    }

    public static void showInviteFriendPopup(String appId, String[] ids) {
        Desktop.post(() -> onFBFriendInvited(UNAVAILABLE, null));
    }

    public static void shareFacebook(String pathOrLink, String message) {
        Desktop.post(() -> onFBSharedCallback(UNAVAILABLE, null));
    }

    private static native void onFBLogin(int code, String userId, String token, String name);
    private static native void onFBLogout(int code);
    private static native void onFBFriendListReturn(int code, String[] ids, String[] names, String[] pictures, String cursor);
    private static native void onFBFriendInvited(int code, String[] ids);
    private static native void onFBSharedCallback(int code, String postId);
}
