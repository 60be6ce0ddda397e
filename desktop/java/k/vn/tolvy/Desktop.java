package k.vn.tolvy;

import java.io.FileInputStream;
import java.io.IOException;
import java.io.InputStream;
import java.nio.ByteBuffer;
import java.nio.channels.SeekableByteChannel;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.OpenOption;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.StandardOpenOption;
import java.nio.file.attribute.FileAttribute;
import java.nio.file.attribute.PosixFilePermission;
import java.nio.file.attribute.PosixFilePermissions;
import java.security.SecureRandom;
import java.util.ArrayDeque;
import java.util.HexFormat;
import java.util.Set;

/** What the host's classes share: the main thread, the writable folder and the log. */
public final class Desktop {
    private static final int KEPT_LOG_LINES = 200;
    private static final ArrayDeque<String> logLines = new ArrayDeque<>();
    private static final Set<OpenOption> NEW_AND_SYNCED =
        Set.of(StandardOpenOption.CREATE_NEW, StandardOpenOption.WRITE, StandardOpenOption.SYNC);
    private static final FileAttribute<Set<PosixFilePermission>> OWNER_ONLY =
        PosixFilePermissions.asFileAttribute(PosixFilePermissions.fromString("rw-------"));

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

    /** Straight from the system: a random name or id needs nothing that takes longer to start. */
    static byte[] randomBytes(int count) {
        try (InputStream source = new FileInputStream("/dev/urandom")) {
            byte[] bytes = source.readNBytes(count);
            if (bytes.length == count) return bytes;
        } catch (IOException failure) {
            log("can't read /dev/urandom: " + failure);
        }
        byte[] bytes = new byte[count];
        new SecureRandom().nextBytes(bytes);
        return bytes;
    }

    /** Replaces the file whole, or leaves it as it was and says so. Only the user may read it. */
    static boolean replace(Path file, byte[] content) {
        Path temporary = null;
        try {
            Files.createDirectories(file.getParent());
            // Named as the client names its own, which clears those that a killed process left behind.
            Path named = file.resolveSibling(file.getFileName() + ".new-" + HexFormat.of().formatHex(randomBytes(3)));
            try (SeekableByteChannel channel = Files.newByteChannel(named, NEW_AND_SYNCED, OWNER_ONLY)) {
                temporary = named;
                for (ByteBuffer rest = ByteBuffer.wrap(content); rest.hasRemaining();) channel.write(rest);
            }
            Files.move(temporary, file, StandardCopyOption.ATOMIC_MOVE);
            return true;
        } catch (IOException failure) {
            log("can't write " + file + ": " + failure);
            if (temporary != null) temporary.toFile().delete();
            return false;
        }
    }
}
