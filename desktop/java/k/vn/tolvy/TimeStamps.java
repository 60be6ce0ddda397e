package k.vn.tolvy;

import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Properties;

/** Seconds since 1970 by key, kept in the writable folder. A damaged file or entry reads as no stamp. */
final class TimeStamps {
    private static final Path FILE = Desktop.writableFolder.resolve("time-stamps");
    private static final Properties stamps = new Properties();

    static {
        try (InputStream in = Files.newInputStream(FILE)) {
            stamps.load(in);
        } catch (IOException | IllegalArgumentException missingOrDamaged) {
            stamps.clear();
        }
    }

    private TimeStamps() {}

    static long get(String key) {
        try {
            return Long.parseLong(stamps.getProperty(key, "0"));
        } catch (NumberFormatException damaged) {
            return 0;
        }
    }

    static void set(String key, long seconds) throws IOException {
        stamps.setProperty(key, Long.toString(seconds));
        var content = new ByteArrayOutputStream();
        stamps.store(content, null);
        Desktop.replace(FILE, content.toByteArray());
    }

    static String[] keys(String prefix) {
        return stamps.stringPropertyNames().stream().filter(key -> key.startsWith(prefix)).sorted().toArray(String[]::new);
    }
}
