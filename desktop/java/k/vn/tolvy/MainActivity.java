package k.vn.tolvy;

import java.io.IOException;
import java.net.NetworkInterface;
import java.nio.file.Files;
import java.nio.file.LinkOption;
import java.nio.file.Path;
import java.text.SimpleDateFormat;
import java.util.Collections;
import java.util.Comparator;
import java.util.Date;
import java.util.stream.Stream;

/** The device as the client sees it. What one of these methods throws, the client logs and takes as a failure. */
public final class MainActivity {
    private static final double KILOBYTES_PER_MEGABYTE = 1024;

    private MainActivity() {}

    public static String getAppId() { return "k.vn.tolvy"; }
    public static String getAppVersion() { return Desktop.version; }
    public static String getClientId() { return Identity.ID; }
    public static String getMacAddress() { return Identity.macAddress(); }

    public static String getClientInfo(int deviceSettings, int networkVersion, String appVersion) {
        return "linux;" + Identity.ID + ";" + appVersion + ";" + networkVersion + ";" + deviceSettings;
    }

    // A desktop build comes from no distributor or store, and has no SIM card, motor, on-screen keyboard or other apps.
    public static int getContentProviderId() { return 0; }
    public static String getSubContentProvider() { return ""; }
    public static String getReferrerString() { return ""; }
    public static int isReviewByHuman(int networkVersion, String appVersion) { return 0; }
    public static String getTelcoName() { return ""; }
    public static String getTelcoMCCMNC() { return ""; }
    public static String getTelcoMNC() { return ""; }
    public static String getTelcoMCC() { return ""; }
    public static String getTelcoIsoMCC() { return ""; }
    public static void vibrate() {}
    public static void playSystemNotifySound() {}
    public static int[] getCoordinateRoot() { return new int[] {0, 0}; }
    public static int isInstalled(String packageName) { return packageName.equals(getAppId()) ? 1 : 0; }

    /** Loopback counts, since the server may run on this machine. */
    public static int isInternetAvailable() throws IOException {
        for (NetworkInterface candidate : Collections.list(NetworkInterface.getNetworkInterfaces())) {
            if (candidate.isUp()) return 1;
        }
        return 0;
    }

    public static double getFreeMem() throws IOException { return megabytes("MemAvailable:"); }
    public static double getTotalMem() throws IOException { return megabytes("MemTotal:"); }

    public static void openUrl(String link) { Opener.open(link, "http", "https", "fb"); }
    public static void openMarket(String link) { Opener.open(link, "http", "https"); }
    public static void navigateToGoogleMarket(String link) { openMarket(link); }
    public static void callSupporter(String number) { Opener.dial(number); }
    public static void sendSMS(String number, String body) { Opener.composeSms(number, body); }
    public static void sendMail(String address) { Opener.composeMail(address); }

    public static long getTimeStampForKey(String key) { return TimeStamps.get(key); }
    public static void setTimeStampForKey(String key, long seconds) throws IOException { TimeStamps.set(key, seconds); }
    public static String[] getAllKeys(String prefix) { return TimeStamps.keys(prefix); }

    public static String systemFormatDate(double seconds, String format) {
        return new SimpleDateFormat(format).format(new Date((long) (seconds * 1000)));
    }

    /** A folder that the player finds without looking. */
    public static String getExternalStoragePath() throws IOException {
        String home = System.getenv().getOrDefault("HOME", System.getProperty("user.home"));
        return Files.createDirectories(Path.of(home, "Tolvy")).toString();
    }

    public static void exportLogs(String path) { Desktop.replace(absolute(path), Desktop.recentLog()); }

    public static boolean copyFile(String from, String to) throws IOException {
        return Desktop.replace(absolute(to), Files.readAllBytes(absolute(from)));
    }

    /** Links are removed, never followed. */
    public static boolean deleteFolder(String path) throws IOException {
        if (!Files.isDirectory(absolute(path), LinkOption.NOFOLLOW_LINKS)) return false;
        try (Stream<Path> tree = Files.walk(absolute(path))) {
            for (Path entry : tree.sorted(Comparator.reverseOrder()).toList()) Files.delete(entry);
        }
        return true;
    }

    /** The working directory is wherever the player happened to start the game. */
    private static Path absolute(String path) {
        if (!path.startsWith("/")) throw new IllegalArgumentException("not an absolute path: " + path);
        return Path.of(path);
    }

    private static double megabytes(String field) throws IOException {
        for (String line : Files.readAllLines(Path.of("/proc/meminfo"))) {
            if (line.startsWith(field)) return Long.parseLong(line.replaceAll("\\D", "")) / KILOBYTES_PER_MEGABYTE;
        }
        return 0;
    }
}
