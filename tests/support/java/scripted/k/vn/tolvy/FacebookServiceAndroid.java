package k.vn.tolvy;

import java.util.List;
import java.util.function.Function;

/** A social network that answers as the script says, on a later frame. A page's cursor is the index of its start. */
public final class FacebookServiceAndroid {
    private FacebookServiceAndroid() {}

    public static String getFBId(String appId) { return Script.userId; }
    public static boolean hasGrantedUserFriends(String appId) { return Script.friendsGranted; }
    public static boolean isFacebookAppInstalled() { return Script.appInstalled; }
    public static void setFBLoginFrom(String appId, int scene) { Script.note("loginFrom", scene); }

    public static void doLogin(String appId) {
        int code = Script.answer("login");
        Desktop.post(() -> onFBLogin(code, Script.userId, code == 0 ? Script.token : null, "name"));
    }

    public static void doLogout(String appId) {
        int code = Script.answer("logout");
        Desktop.post(() -> onFBLogout(code));
    }

    public static void selectFacebookFriendToInvite(String appId, boolean invitable, int limit) {
        sendPage(Script.answer("friends", invitable, limit), invitable, 0, limit);
    }

    public static void getFriendsFromFB(String appId, boolean invitable, String cursor, int limit) {
        sendPage(Script.answer("friends", invitable, limit, cursor), invitable, Integer.parseInt(cursor), limit);
    }

    public static void showInviteFriendPopup(String appId, String[] ids) {
        int code = Script.answer("invite", String.join(",", ids));
        Desktop.post(() -> onFBFriendInvited(code, ids));
    }

    public static void shareFacebook(String pathOrLink, String message) {
        int code = Script.answer("share", pathOrLink, message);
        Desktop.post(() -> onFBSharedCallback(code, "post-1"));
    }

    private static void sendPage(int code, boolean invitable, int start, int limit) {
        var all = Script.friends.stream().filter(friend -> friend.invitable() == invitable).toList();
        int end = Math.min(start + limit, all.size());
        var page = all.subList(start, end);
        String cursor = end < all.size() ? Integer.toString(end) : null;
        Desktop.post(() -> onFBFriendListReturn(code, column(page, Script.Friend::id), column(page, Script.Friend::name),
                column(page, Script.Friend::picture), cursor));
    }

    private static String[] column(List<Script.Friend> page, Function<Script.Friend, String> field) {
        return page.stream().map(field).toArray(String[]::new);
    }

    private static native void onFBLogin(int code, String userId, String token, String name);
    private static native void onFBLogout(int code);
    private static native void onFBFriendListReturn(int code, String[] ids, String[] names, String[] pictures, String cursor);
    private static native void onFBFriendInvited(int code, String[] ids);
    private static native void onFBSharedCallback(int code, String postId);
}
