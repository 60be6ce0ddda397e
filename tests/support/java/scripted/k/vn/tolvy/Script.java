package k.vn.tolvy;

import java.util.ArrayList;
import java.util.List;
import java.util.StringJoiner;

/** What a test has arranged for the scripted host, and what the client has asked of it. */
public final class Script {
    record Friend(boolean invitable, String id, String name, String picture) {}

    static final List<Friend> friends = new ArrayList<>();
    static String userId;
    static String token;
    static boolean appInstalled = true;
    static boolean friendsGranted = true;
    public static double[] position;

    private static final List<String> requests = new ArrayList<>();
    private static int nextCode;

    private Script() {}

    static void setAccount(String id, String accessToken) {
        userId = nullIfEmpty(id);
        token = nullIfEmpty(accessToken);
    }

    static void addFriend(boolean invitable, String id, String name, String picture) {
        friends.add(new Friend(invitable, nullIfEmpty(id), nullIfEmpty(name), nullIfEmpty(picture)));
    }

    static void setAppInstalled(boolean installed) { appInstalled = installed; }
    static void setFriendsGranted(boolean granted) { friendsGranted = granted; }
    static void setPosition(double latitude, double longitude) { position = new double[] {latitude, longitude}; }
    static void failNext(int code) { nextCode = code; }
    static String[] requests() { return requests.toArray(new String[0]); }

    public static void note(Object... words) {
        var line = new StringJoiner(" ");
        for (Object word : words) line.add(String.valueOf(word));
        requests.add(line.toString());
    }

    /** Notes a request and gives the code of its answer. */
    public static int answer(Object... words) {
        note(words);
        int code = nextCode;
        nextCode = 0;
        return code;
    }

    private static String nullIfEmpty(String text) { return text.isEmpty() ? null : text; }
}
