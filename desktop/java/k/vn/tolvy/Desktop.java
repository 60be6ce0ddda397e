package k.vn.tolvy;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.StandardOpenOption;
import java.util.ArrayDeque;

/** What the host's classes share: the main thread, the writable folder and the log. */
public final class Desktop {
    private static final int KEPT_LOG_LINES = 200;
    private static final ArrayDeque<String> logLines = new ArrayDeque<>();

    static Path writableFolder;
    static String version;

    private Desktop() {}

    /** Loads the client, so that its callbacks are found by name. Gives the reason for a failure, or null. */
    static String start(String library, String folder, String appVersion) {
        writableFolder = Path.of(folder);
        version = appVersion;
        remember("Tolvy " + version + " on " + System.getProperty("os.name") + ", Java " + System.getProperty("java.version"));
        try {
            System.load(library);
            return null;
        } catch (UnsatisfiedLinkError failure) {
            return failure.toString();
        }
    }

    /** Runs the work on the main thread, on a later frame. */
    public static native void post(Runnable work);

    public static void log(String line) {
        remember(line);
        System.err.println("Host: " + line);
    }

    private static synchronized void remember(String line) {
        logLines.addLast(line);
        if (logLines.size() > KEPT_LOG_LINES) logLines.removeFirst();
    }

    static synchronized byte[] recentLog() {
        return (String.join("\n", logLines) + "\n").getBytes(StandardCharsets.UTF_8);
    }

    /** Replaces the file whole, or leaves it as it was and says so. Only the user may read it. */
    static boolean replace(Path file, byte[] content) {
        Path temporary = null;
        try {
            Files.createDirectories(file.getParent());
            temporary = Files.createTempFile(file.getParent(), ".new-", "");
            Files.write(temporary, content, StandardOpenOption.WRITE, StandardOpenOption.SYNC);
            Files.move(temporary, file, StandardCopyOption.ATOMIC_MOVE);
            return true;
        } catch (IOException failure) {
            log("can't write " + file + ": " + failure);
            if (temporary != null) temporary.toFile().delete();
            return false;
        }
    }
}
